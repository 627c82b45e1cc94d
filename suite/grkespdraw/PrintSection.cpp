#include "GrKespDraw.h"

#include "DrawSurface.h"
#include "DrawingState.h"
#include "KespIni.h"
#include "NearestRounding.h"

#include <algorithm>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace GrKesp {
using Draw::PenStyle;

namespace {
int cut(double value)
{
  return static_cast<int>(std::trunc(value));
}

// The page's state that a print job puts back when it ends.
class SavedPage
{
public:
  explicit SavedPage(Draw::DrawSurface& dc) : dc_(dc), mapping_(dc.mapping()), mix_(dc.setMixMode(Draw::MixMode::CopyPen)) {}
  ~SavedPage()
  {
    dc_.setMapping(mapping_);
    dc_.setMixMode(mix_);
  }
  SavedPage(const SavedPage&) = delete;
  SavedPage& operator=(const SavedPage&) = delete;

private:
  Draw::DrawSurface& dc_;
  Draw::Mapping mapping_;
  Draw::MixMode mix_;
};

// The most lines the title takes in the title block.
constexpr std::size_t MaxTitleLines = 5;

// Where the next character of a UTF-8 text begins.
std::size_t nextCharacter(const std::string& text, std::size_t at)
{
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
    ++at;
  return at;
}

// The title in lines as wide as the cell at most, in the selected font:
// broken at blanks, a word wider than the cell broken where it reaches the
// edge; at most `maxLines`, the last shortened with "..." when the title
// runs on.
std::vector<std::string> titleLines(const Draw::DrawSurface& dc, const std::string& text, int cellWidth, std::size_t maxLines)
{
  const auto fits = [&](const std::string& line) { return cellWidth <= 0 || dc.textExtent(line).cx <= cellWidth; };
  std::vector<std::string> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos)
      break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  std::vector<std::string> lines;
  std::string line;
  for (std::string word : words) {
    std::string joined = line.empty() ? word : line + " " + word;
    if (fits(joined)) {
      line = std::move(joined);
      continue;
    }
    if (!line.empty())
      lines.push_back(line);
    // A word wider than the cell takes lines of its own, cut at the edge.
    while (!fits(word)) {
      std::size_t cut = nextCharacter(word, 0);
      while (cut < word.size() && fits(word.substr(0, nextCharacter(word, cut))))
        cut = nextCharacter(word, cut);
      lines.push_back(word.substr(0, cut));
      word.erase(0, cut);
    }
    line = word;
  }
  if (!line.empty() || lines.empty())
    lines.push_back(line);
  if (lines.size() > maxLines) {
    lines.resize(maxLines);
    std::string& last = lines.back();
    while (!last.empty() && !fits(last + "...")) {
      std::size_t back = last.size() - 1;
      while (back > 0 && (static_cast<unsigned char>(last[back]) & 0xC0) == 0x80)
        --back;
      last.erase(back);
    }
    last += "...";
  }
  return lines;
}
} // namespace

bool ScaleWindow(Draw::DrawSurface& dc, float xLeft, float yBottom, float xRight, float yTop, std::int16_t factor)
{
  const float f = factor;
  const int x0 = cut(f * xLeft), y0 = cut(f * yTop);
  dc.setMapMode(Draw::MapMode::Anisotropic);
  bool ok = dc.setWindowExt(cut(f * xRight) - x0, cut(f * yBottom) - y0);
  ok = dc.setViewportExt(dc.pixelWidth(), dc.pixelHeight()) && ok;
  dc.setViewportOrg(0, 0);
  dc.setWindowOrg(x0, y0);
  return ok;
}

namespace {
// The model window of the page mapping before the fit (metres).
struct ModelWindow
{
  double left, right, lower, upper;
};

ModelWindow modelWindow(float breadth, float depth, float margin, float scale, bool both)
{
  const double B = breadth, D = depth, m = margin;
  if (scale == 0.0f)
    return {both ? -0.5 * B * (1 + m) : -0.5 * B * m, 0.5 * B * (1 + m), -D * m, D * (1 + m)};
  return {both ? -0.5 * B : 0.0, 0.5 * B, 0.0, D};
}

// The box of the page the drawing goes into: the given one, narrowed to
// what the title block leaves free and moved beside or below the legend,
// whichever shows a model of that width and height larger.
PageBox drawingBox(PageBox box, const PageLayout* layout, double modelWidth, double modelHeight)
{
  if (!layout)
    return box;
  box.left = std::max(box.left, layout->free.left);
  box.top = std::max(box.top, layout->free.top);
  box.right = std::min(box.right, layout->free.right);
  box.bottom = std::min(box.bottom, layout->free.bottom);
  if (!layout->legend)
    return box;
  const PageBox& legend = *layout->legend;
  if (legend.right <= box.left || legend.left >= box.right || legend.bottom <= box.top || legend.top >= box.bottom)
    return box;
  PageBox beside = box, below = box;
  beside.left = legend.right;
  below.top = legend.bottom;
  const auto shown = [&](const PageBox& b) {
    return b.width() <= 0.0 || b.height() <= 0.0 ? 0.0 : std::min(b.width() / modelWidth, b.height() / modelHeight);
  };
  return shown(beside) >= shown(below) ? beside : below;
}
} // namespace

void MapPage(Draw::DrawSurface& dc, float breadth, float depth, float margin, float scale, std::int32_t symmetry, std::int16_t unitsPerMetre,
             int pageWidth, int pageHeight, const PageLayout* layout)
{
  const bool both = symmetry == 1;
  auto [left, right, lower, upper] = modelWindow(breadth, depth, margin, scale, both);
  const bool printerPage = pageWidth == 0 || pageHeight == 0;
  const PageBox page{0.0, 0.0, printerPage ? double(dc.pixelWidth()) : double(pageWidth),
                     printerPage ? double(dc.pixelHeight()) : double(cut(9.0 * pageHeight / 10.0))};
  const PageBox box = drawingBox(page, layout, right - left, upper - lower);
  const bool fixedScale = printerPage && scale != 0.0f;
  // A fixed scale is centred on the page as a whole, then moved to the box.
  double viewWidth = fixedScale ? page.width() : std::max(1.0, box.width());
  double viewHeight = fixedScale ? page.height() : std::max(1.0, box.height());
  // Keep the model's proportions: widen the range that would be stretched.
  const double fx = viewWidth / (right - left), fz = viewHeight / (upper - lower);
  if (fx > fz) {
    const double centre = 0.5 * (left + right), half = 0.5 * viewWidth / fz;
    left = centre - half;
    right = centre + half;
  } else {
    const double centre = 0.5 * (lower + upper), half = 0.5 * viewHeight / fx;
    lower = centre - half;
    upper = centre + half;
  }
  const double U = unitsPerMetre;
  const int windowWidth = cut(U * right) - cut(U * left), windowHeight = cut(U * lower) - cut(U * upper);
  int originX = cut(box.left), originY = cut(box.top);
  if (fixedScale) {
    // One metre of the model is 1/scale metre on paper, centred on the page.
    viewWidth = cut(dc.dotsPerInchX() * (right - left) / (scale * 0.0254));
    viewHeight = cut(dc.dotsPerInchY() * (upper - lower) / (scale * 0.0254));
    left = -0.5 * (dc.pixelWidth() * right / viewWidth - right);
    if (both)
      left -= right;
    upper = 0.5 * (dc.pixelHeight() * upper / viewHeight - upper) + upper;
    originX = cut(0.5 * (box.left + box.right - page.width()));
    originY = cut(0.5 * (box.top + box.bottom - page.height()));
  }
  dc.setMapMode(Draw::MapMode::Anisotropic);
  dc.setViewportExt(static_cast<int>(viewWidth), static_cast<int>(viewHeight));
  dc.setWindowExt(windowWidth, windowHeight);
  dc.setViewportOrg(originX, originY);
  dc.setWindowOrg(cut(U * left), cut(U * upper));
}

PageLayout Cartouche(Draw::DrawSurface& dc, const CartoucheRecord& cartouche, const std::vector<LegendEntry>& legend, int pageWidth,
                     int pageHeight, int reservedTop)
{
  // The layout in device pixels, from logical points of the block's mapping.
  const auto deviceBox = [&dc](double x1, double y1, double x2, double y2) {
    const double a = dc.deviceX(x1), b = dc.deviceX(x2), c = dc.deviceY(y1), d = dc.deviceY(y2);
    return PageBox{std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
  };
  PageLayout layout;
  const Draw::Mapping previousMapping = dc.mapping();
  const Draw::Pen previousPen = dc.selectPen({0, 0, PenStyle::Solid});
  const Draw::Brush previousBrush = dc.selectBrush({dc.backgroundColor(), Draw::BrushStyle::Solid});
  const Draw::Font previousFont = dc.font();
  const int previousAlign = dc.textAlign();
  const std::uint32_t previousText = dc.setTextColor(0);
  dc.setTransparentBackground(true);

  // The page's upper left corner is the logical origin; the page runs
  // toward negative y.
  const bool printerPage = pageWidth == 0 && pageHeight == 0;
  int W, H, k, inset, fontHeight;
  if (printerPage) {
    dc.setMapMode(Draw::MapMode::LoMetric);
    W = dc.widthMillimetres() * 10;
    H = dc.heightMillimetres() * 10;
    k = 10 * cartouche.FrameOffset - 25;
    inset = 25;
    fontHeight = cartouche.FontHeight;
  } else {
    dc.setMapMode(Draw::MapMode::Anisotropic);
    dc.setWindowExt(pageWidth, -pageHeight);
    dc.setViewportExt(pageWidth, pageHeight);
    W = pageWidth;
    H = pageHeight;
    k = 2 * cartouche.FrameOffset - 5;
    inset = 5;
    fontHeight = cartouche.FontHeight / 3;
  }
  dc.setWindowOrg(0, 0);
  dc.setViewportOrg(0, 0);

  dc.selectFont({cartouche.FontName, fontHeight, true, false});
  int lh = cartouche.Title.empty() ? 0 : dc.textExtent(cartouche.Title).cy / 2;
  if (lh == 0)
    lh = pageHeight / 45;
  layout.free = deviceBox(0, 0, W, -H);
  // The texts printed at the top of the page keep their band: the block's
  // logical units down to the reserved pixels.
  int reserved = 0;
  if (reservedTop > 0) {
    const double perUnit = std::fabs(dc.deviceY(-1000.0) - dc.deviceY(0.0)) / 1000.0;
    reserved = perUnit > 0.0 ? static_cast<int>(std::lround(reservedTop / perUnit)) : 0;
    layout.free.top = std::max(layout.free.top, static_cast<double>(reservedTop));
  }

  if (!cartouche.Title.empty() && cartouche.Title != "NO") {
    const int third = W / 3;
    const int cellWidth = third - k - 2 * inset;
    // The title keeps the block's font, in as many lines as the left cell
    // needs (the band grows by a line for each line after the first): a
    // long result title stays readable on paper.
    const std::vector<std::string> title = titleLines(dc, cartouche.Title, cellWidth, MaxTitleLines);
    const int extra = 2 * lh * (static_cast<int>(title.size()) - 1);
    dc.selectBrush({0, Draw::BrushStyle::Null});
    dc.rectangle(k, -k, W - k, k - H);
    const int y1 = k - H + 5 * lh + extra;
    // The scale line stands on a line above the block's upper line.
    const int blockTop = cartouche.Scale != 0.0f ? y1 + 3 * lh : y1;
    // Inside the frame, above the block.
    const PageBox inside = deviceBox(k, -k, W - k, blockTop);
    layout.free.left = std::max(layout.free.left, inside.left);
    layout.free.right = std::min(layout.free.right, inside.right);
    layout.free.bottom = std::min(layout.free.bottom, inside.bottom);
    dc.line(k, y1, W - k, y1);
    dc.line(third, y1, third, k - H);
    const int yA = y1 - 2 * lh, yB = y1 - 4 * lh;
    const int rightEdge = W - k - inset;
    dc.setTextAlign(Draw::AlignCenter | Draw::AlignBaseline);
    const int titleX = (third - k) / 2 + k;
    for (std::size_t i = 0; i < title.size(); ++i)
      dc.textOut(titleX, yA - 2 * lh * static_cast<int>(i), title[i]);
    // The names of the drawn elements can be longer than the left cell is
    // wide: such a text is drawn in a font made smaller in proportion, so
    // that it stays in its cell instead of running over the next one.
    const int width = dc.textExtent(cartouche.Subtitle).cx;
    if (width > cellWidth && cellWidth > 0) {
      long fitted = static_cast<long>(fontHeight) * cellWidth / width;
      if (fitted == 0)
        fitted = fontHeight < 0 ? -1 : 1;
      dc.selectFont({cartouche.FontName, static_cast<int>(fitted), true, false});
    }
    dc.textOut(titleX, yB - extra, cartouche.Subtitle);
    dc.selectFont({cartouche.FontName, fontHeight, true, false});
    dc.setTextAlign(Draw::AlignLeft | Draw::AlignBaseline);
    dc.textOut(third + inset, yA, cartouche.InfoLeft1);
    dc.textOut(third + inset, yB, cartouche.InfoLeft2);
    dc.setTextAlign(Draw::AlignRight | Draw::AlignBaseline);
    dc.textOut(rightEdge, yA, cartouche.InfoRight1);
    dc.textOut(rightEdge, yB, cartouche.InfoRight2);
    dc.setTextAlign(Draw::AlignRight | Draw::AlignTop);
    dc.textOut(rightEdge, -k, cartouche.CornerText);
    int cornerBottom = cartouche.CornerText.empty() ? -k : -k - dc.textExtent(cartouche.CornerText).cy;
    dc.selectFont({cartouche.FontName, 7 * fontHeight / 10, false, false});
    dc.textOut(rightEdge, -k - 2 * lh, cartouche.CornerSmallText);
    if (!cartouche.CornerSmallText.empty())
      cornerBottom = std::min(cornerBottom, -k - 2 * lh - dc.textExtent(cartouche.CornerSmallText).cy);
    // The drawing starts below the corner's texts.
    if (cornerBottom != -k)
      layout.free.top = std::max(layout.free.top, deviceBox(0, 0, W, cornerBottom - lh / 2).bottom);
    if (cartouche.Scale != 0.0f) {
      char text[64];
      {
        const NearestRounding nearest;
        std::snprintf(text, sizeof text, "scale : 1 / %d", cut(cartouche.Scale));
      }
      dc.setTextAlign(Draw::AlignRight | Draw::AlignBaseline);
      dc.textOut(rightEdge, y1 + lh, text);
    }
  }

  // The legend, always.
  dc.selectFont({cartouche.FontName, printerPage ? cartouche.FontHeight / 2 : cartouche.FontHeight / 4, false, false});
  int hh = dc.textExtent("\xC3\x89").cy; // "É"
  if (hh == 0)
    hh = 10;
  dc.setTextAlign(Draw::AlignLeft | Draw::AlignBottom);
  for (std::size_t i = 0; i < legend.size(); ++i) {
    const int x = 2 * k, y = -3 * k - reserved - 2 * hh * static_cast<int>(i);
    dc.selectBrush({KespIni::ResolveSystemColor(legend[i].Color), Draw::BrushStyle::Solid});
    dc.rectangle(x, y, x + hh, y + hh);
    dc.textOut(x + hh + hh / 2, y, legend[i].Text);
    const Draw::Extent text = dc.textExtent(legend[i].Text);
    // The entry's box and text, with half a box of room round them.
    const PageBox entry = deviceBox(x - hh / 2, y - hh / 2, x + hh + hh / 2 + text.cx + hh / 2, y + std::max(hh, text.cy) + hh / 2);
    if (!layout.legend)
      layout.legend = entry;
    layout.legend->left = std::min(layout.legend->left, entry.left);
    layout.legend->top = std::min(layout.legend->top, entry.top);
    layout.legend->right = std::max(layout.legend->right, entry.right);
    layout.legend->bottom = std::max(layout.legend->bottom, entry.bottom);
  }

  dc.selectPen(previousPen);
  dc.selectBrush(previousBrush);
  dc.selectFont(previousFont);
  dc.setTextAlign(previousAlign);
  dc.setTextColor(previousText);
  dc.setMapping(previousMapping);
  return layout;
}

namespace {
// One page: the title block with the legend, the drawing mapped onto the
// rest of the page, and the drawing; with `startDocument` the page is a
// document of its own.
template <class DrawOnPage>
void printPage(Draw::DrawSurface& dc, const ViewOptions& view, const std::vector<LegendEntry>& legend, const CartoucheRecord& cartouche,
               const std::string& documentName, std::int32_t symmetry, float breadth, float depth, int pageWidth, int pageHeight,
               bool startDocument, DrawOnPage draw, int reservedTop = 0)
{
  if (view.Colors.Color.empty())
    return;
  const SavedPage saved(dc);
  dc.setBackgroundColor(0xFFFFFF);
  if (startDocument) {
    dc.startDoc(documentName);
    dc.startPage();
  }
  const PageLayout layout = Cartouche(dc, cartouche, legend, pageWidth, pageHeight, reservedTop);
  MapPage(dc, breadth, depth, view.Sizes.Margin, cartouche.Scale, symmetry, view.Sizes.UnitsPerMetre, pageWidth, pageHeight, &layout);
  draw();
  if (startDocument) {
    dc.endPage();
    dc.endDoc();
  }
}
} // namespace

void PrintSection(Draw::DrawSurface& dc, const SectionRecord& section, const ViewOptions& view, const CartoucheRecord& cartouche, float breadth,
                  float depth, int pageWidth, int pageHeight, bool startDocument, int reservedTop)
{
  printPage(
      dc, view, view.Legend, cartouche, section.Main.Name, section.Main.SymFlag, breadth, depth, pageWidth, pageHeight, startDocument,
      [&] { TraceSection(dc, section, view); }, reservedTop);
}

Draw::Font PageFont(const Draw::DrawSurface& dc, const ViewOptions& view, int pageHeightPixels)
{
  // 9 points of the 11.69 inches of an A4 sheet's height.
  constexpr double LetterOfPage = 9.0 / 72.0 / 11.69;
  const double perUnit = std::fabs(dc.scaleY());
  const double logical = perUnit > 0.0 ? LetterOfPage * pageHeightPixels / perUnit : 0.0;
  return {view.Sizes.FontName, -std::max(1, static_cast<int>(std::lround(logical))), false, false};
}

void PrintResultsDrawing(Draw::DrawSurface& dc, const SectionRecord& section, ViewOptions& view, const CartoucheRecord& cartouche, float breadth,
                         float depth, int pageWidth, int pageHeight, bool startDocument, const RuleRunResults& results)
{
  const int pagePixels = pageWidth == 0 || pageHeight == 0 ? dc.pixelHeight() : pageHeight;
  printPage(dc, view, view.Legend, cartouche, section.Main.Name, section.Main.SymFlag, breadth, depth, pageWidth, pageHeight, startDocument,
            [&] {
              const Draw::Font previous = dc.selectFont(PageFont(dc, view, pagePixels));
              TraceResults(dc, section, view, results);
              dc.selectFont(previous);
            });
}

void PrintBha(Draw::DrawSurface& dc, BhaRecord& bha, ViewOptions& view, const CartoucheRecord& cartouche, float breadth, float depth,
              int pageWidth, int pageHeight, bool startDocument)
{
  const BhaExtent extent = BhaDrawingExtent(bha, breadth, depth);
  // The legend of the classes the mode paints; a plain view has none, even
  // when a check left its legend in the options.
  static const std::vector<LegendEntry> none;
  const std::vector<LegendEntry>& legend = BhaModePaintsClasses(view.BhaMode) ? view.Legend : none;
  printPage(dc, view, legend, cartouche, "Bulkhead", extent.symmetry, extent.width, extent.height, pageWidth, pageHeight, startDocument,
            [&] { TraceBha(dc, bha, view); });
}

} // namespace GrKesp
