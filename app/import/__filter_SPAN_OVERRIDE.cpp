#include "__filter_SPAN_OVERRIDE.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "SM.h"
#include "SM_Tech_Node.h"
#include "SM_Tech_Panel.h"

void __filter_SPECIAL_SPAN::Load()
{
  KE2_Block::loadOptional(myOwner, ClassName, nullptr, [this] { return parseHeader(); },
                          [this] {
                            parseBody();
                            createSpecialSpans();
                          });
}

void __filter_SPECIAL_SPAN::Save()
{
  KE2_Block::refuseSave();
}

bool __filter_SPECIAL_SPAN::parseHeader()
{
  return KE2_Block::readHeader(*myOwner, ClassName, "------------------ SPECIAL SPAN ------------------", true);
}

void __filter_SPECIAL_SPAN::parseBody()
{
  KE2_Block::parseListBody(*myOwner, ClassName, true, [this](const char* line) { parseSpecialSpan(line); });
}

void __filter_SPECIAL_SPAN::parseSpecialSpan(const char* line)
{
  SpanLine s;
  KE2_Block::scan(ClassName, "parseSpecialSpan", line, "%lu %lu %lu %lu %lu %lu %lu %lu %lu %lf %lf", {11},
                  {&s.panel, &s.inod1, &s.ipan1, &s.inod2, &s.ipan2, &s.igrp1, &s.igrp2, &s.istf1, &s.istf2, &s.span, &s.spanL});
  KE2_Block::requirePanel(s.panel, ClassName, "parseSpecialSpan");
  KE2_Limits::require(s.span, KE2_Limits::span, ClassName, "parseSpecialSpan", "SpanS");
  mySpans.push_back(s);
}

void __filter_SPECIAL_SPAN::createSpecialSpans()
{
  double previousEnd = 0.0;
  const SM_Tech_Panel* previousPanel = nullptr;
  for (const SpanLine& line : mySpans) {
    SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), line.panel);
    double s1 = 0.0, s2 = 0.0;
    const auto illegal = [&] {
      KE2_Block::error(KE2_Block::format("Illegal Special Span definition on panel %lu: skipped", static_cast<unsigned long>(line.panel)));
    };
    if (!line.startOn(*panel, s1)) {
      illegal();
      continue;
    }
    if (s1 < 0.0) {
      if (previousPanel == panel) {
        KE2_Block::warning("Unspecified Special Span Start: assuming end of previous");
        s1 = previousEnd;
      } else {
        KE2_Block::warning("Unspecified Special Span Start: assuming start of panel");
        s1 = 0.0;
      }
    }
    if (!line.endOn(*panel, s2)) {
      illegal();
      continue;
    }
    if (s2 < 0.0) {
      KE2_Block::warning("Unspecified Special Span End: assuming end of panel");
      s2 = panel->sAtPoint(panel->lastNode()->tie().point());
    }
    previousEnd = s2;
    panel->addSpecialSpan(SM_Tech_SpecialSpan(s1, s2, line.span));
    previousPanel = panel;
  }
}
