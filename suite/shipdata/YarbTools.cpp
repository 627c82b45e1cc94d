/*
 * Fits texts to the record's field width and asks before incomplete main data are used.
 */
#include "YarbTools.h"

#include "SuiteProgram.h"
#include "WinPrompts.h"


std::string Yarb::FittedText(const QString& text, std::size_t width)
{
  std::string value = text.toStdString();
  // The width counts UTF-8 bytes: "AB" at 5 gains three blanks.
  value.resize(width, ' ');
  return value;
}

bool Yarb::ConfirmIncomplete()
{
  const std::string question = "Scantling length, Breadth moulded, Depths at strength deck and Block Coefficient\rshould have a value !";
  return WinPrompts::message({question, SuiteProgram::state().Title, WinPrompts::Buttons::OKCancel, WinPrompts::Icon::Information}) !=
         WinPrompts::Answer::Cancel;
}
