/*
 * Adapts two utility library calls, fixing the replacement colour on displays with few colours and
 * cleaning the login name.
 */
#include "DLL_ZqUtil32.h"

#include "Outils.h"
#include "WinSysColors.h"
#include "ZqUtil32.h"
#include "ZqUtil32Colors.h"

#include <QImage>

void DLL_ZqUtil32::ApplySysColors(QImage& picture, std::uint32_t bitmapColour, std::uint32_t systemColour)
{
  std::uint32_t colour = systemColour;
  if (ZqUtil32::GetDeviceNumColors(picture) <= 256) {
    // If both system colours are the same, the button face wins and gives grey.
    if (systemColour == WinSysColors::GetSysColor(WinSysColors::ButtonFace))
      colour = WinSysColors::rgb(192, 192, 192);
    else if (systemColour == WinSysColors::GetSysColor(WinSysColors::Window))
      colour = WinSysColors::rgb(255, 255, 255);
  }
  ZqUtil32::AffectSysColor(picture, picture.width(), picture.height(), bitmapColour, colour);
}

std::string DLL_ZqUtil32::GetLoginName()
{
  // Drops everything from the first null character on.
  return Outils::CutAtNull(ZqUtil32::LoginName());
}
