#include "__filter_TRANS_2000.h"

#include "KE2_Block.h"
#include "KE2_Limits.h"
#include "SM.h"
#include "SM_Tech_Material.h"
#include "SM_Tech_Panel.h"
#include "SM_Tech_TransvStiffener.h"
#include "__filter_BSD.h"

void __filter_TRANS_2000::Load()
{
  KE2_Block::loadOptional(myOwner, ClassName, nullptr, [this] { return parseHeader(); },
                          [this] {
                            parseBody();
                            createTransvStiffeners();
                          });
}

void __filter_TRANS_2000::Save()
{
  KE2_Block::refuseSave();
}

bool __filter_TRANS_2000::parseHeader()
{
  return KE2_Block::readHeader(*myOwner, ClassName, "------------------ TRANS 2000 ------------------", true);
}

void __filter_TRANS_2000::parseBody()
{
  KE2_Block::skipLeadingComments(*myOwner, ClassName, "parseBody");
  for (;;) {
    const char* line = myOwner->readLine();
    if (line == nullptr) {
      if (myOwner->atEnd())
        return;
      KE2_Block::fail("_e_fileRead", ClassName, "parseBody");
    }
    if (Filter_KE2::isComment(line))
      continue;
    if (Filter_KE2::isBlockEnd(line)) {
      myOwner->unreadLine();
      return;
    }
    KE2_Block::requireNoNul(*myOwner, ClassName, "parseBody");
    parseTrans2000(line);
  }
}

const char* __filter_TRANS_2000::nextRecordLine(const char* what)
{
  // The profile lines follow their location line: no comment test here.
  const char* line = myOwner->readLine();
  if (line == nullptr)
    KE2_Block::fail("_e_fileRead", ClassName, "parseTrans2000", what);
  KE2_Block::requireNoNul(*myOwner, ClassName, "parseTrans2000");
  return line;
}

void __filter_TRANS_2000::parseTrans2000(const char* line)
{
  parseLocation(line);
  parseStiffScant(nextRecordLine("stiffener scantling"));
  parseStartBrkScant(nextRecordLine("start bracket scantling"));
  parseEndBrkScant(nextRecordLine("end bracket scantling"));
}

void __filter_TRANS_2000::parseLocation(const char* line)
{
  TransvRecord r;
  KE2_Block::scan(ClassName, "parseLocation", line, "%lu %lu %lu %lu %lu %lu %lu %lu %lu %lf %lu %lu %lu", {12, 13},
                  {&r.panel, &r.inod1, &r.ipan1, &r.inod2, &r.ipan2, &r.igrp1, &r.igrp2, &r.istf1, &r.istf2, &r.spacing, &r.side, &r.material,
                   &r.connection});
  KE2_Block::requirePanel(r.panel, ClassName, "parseLocation");
  KE2_Limits::require(r.spacing, KE2_Limits::span, ClassName, "parseLocation", "Spac.");
  r.fileLine = myOwner->lineCount();
  myRecords.push_back(r);
}

void __filter_TRANS_2000::parseProfile(const char* line, KE2_Profile& profile, double* bracketLength, const char* parser)
{
  profile = KE2_Profile();
  if (bracketLength == nullptr) {
    KE2_Block::scan(ClassName, parser, line, "%lu%lf %lf %lf %lf", {5}, {&profile.type, &profile.hWeb, &profile.tWeb, &profile.hFlange, &profile.tFlange});
  } else {
    *bracketLength = 0.0;
    KE2_Block::scan(ClassName, parser, line, "%lu%lf %lf %lf %lf %lf", {6},
                    {&profile.type, &profile.hWeb, &profile.tWeb, &profile.hFlange, &profile.tFlange, bracketLength});
    KE2_Limits::require(*bracketLength, KE2_Limits::span, ClassName, parser, "BrackLen");
  }
  profile.requireWithinLimits(ClassName, parser, bracketLength == nullptr ? "" : "bracket ");
}

void __filter_TRANS_2000::parseStiffScant(const char* line)
{
  parseProfile(line, myRecords.back().stiffener, nullptr, "parseStiffScant");
}

void __filter_TRANS_2000::parseStartBrkScant(const char* line)
{
  parseProfile(line, myRecords.back().startBracket, &myRecords.back().startBracketLength, "parseStartBrkScant");
}

void __filter_TRANS_2000::parseEndBrkScant(const char* line)
{
  parseProfile(line, myRecords.back().endBracket, &myRecords.back().endBracketLength, "parseEndBrkScant");
}

void __filter_TRANS_2000::createTransvStiffeners()
{
  KE2_Block::info("Creating transverse stiffeners...");
  const std::int32_t bulbStandard = myOwner->bsdReader()->bulbStandard();
  for (const TransvRecord& r : myRecords) {
    SM_Tech_Panel* panel = SM::findObj(SM_Tech_Panel(), r.panel);
    double s1 = 0.0, s2 = 0.0;
    if (!r.startOn(*panel, s1)) {
      KE2_Block::error(KE2_Block::format("Illegal transverse stiffener definition on panel %lu: skipped", static_cast<unsigned long>(r.panel)));
      continue;
    }
    if (s1 < 0.0) {
      KE2_Block::warning("Unspecified transverse stiffener start: : skipped");
      continue;
    }
    if (!r.endOn(*panel, s2)) {
      KE2_Block::error(KE2_Block::format("Illegal transverse stiffener definition on panel %lu: skipped", static_cast<unsigned long>(r.panel)));
      continue;
    }
    if (s2 < 0.0) {
      KE2_Block::warning("Unspecified transverse stiffener end: skipped");
      continue;
    }
    SM_Tech_TransvStiffener* stiffener = SM::createObj(SM_Tech_TransvStiffener());
    stiffener->myStart_s = s1;
    stiffener->myEnd_s = s2;
    stiffener->mySpacing = r.spacing;
    if (r.material != 0) {
      const KE2_Block::LineObject of{"transverse stiffener",
                                     KE2_Block::format("the transverse stiffener on panel %lu", static_cast<unsigned long>(r.panel)), r.fileLine};
      stiffener->setMaterial(KE2_Block::lineMaterial(*myOwner, r.material, of, ClassName, "createTransvStiffeners"));
    }
    stiffener->myIsOnLeftSide = r.side == 1;
    stiffener->myFlangeDirection = false;
    stiffener->myScantling = r.stiffener.grossScantling(bulbStandard);
    stiffener->myBracket1.myScantling = r.startBracket.grossScantling(bulbStandard);
    stiffener->myBracket1.myLength = r.startBracketLength;
    stiffener->myBracket2.myScantling = r.endBracket.grossScantling(bulbStandard);
    stiffener->myBracket2.myLength = r.endBracketLength;
    panel->addTransvStiffener(stiffener);
  }
}
