/*
 * Looks up a short report text by its number in a fixed table. The number is turned into a
 * position by subtracting the first id, and a number outside the table yields a fixed notice
 * instead of an exception.
 */
#include "KespulRes.h"

#include <array>
#include <string_view>

namespace {
// Ids follow from position alone, so a text inserted or removed in the middle of RuleTexts shifts
// the id of each later one. One text too many for the declared 96 does not compile, but one too
// few does and leaves an empty last entry.
constexpr int FirstRuleTextId = 101;

// Texts 152 to 156 end with a blank and text 143 begins with one: they are
// joined to the text around them.
constexpr std::array<std::string_view, 96> RuleTexts{
    "Panel", // 101
    "Strake", // 102
    "e", // 103
    "Actu.", // 104
    "Rule", // 105
    "Refer", // 106
    "~s_M_A_X", // 107
    "~s_C_R_I_T", // 108
    "Buck", // 109
    "Bend.", // 110
    "Mat", // 111
    "N°", // 112
    "W", // 113
    "Eff.", // 114
    "Local Rule Requirements", // 115
    "Stiffener", // 116
    "Results", // 117
    "Summary", // 118
    "Normal", // 119
    "Detailled", // 120
    "E(¤_R_u_l_e)", // 121
    "L(¤_R_u_l_e)", // 122
    "Stif.Mod", // 123
    "Max.Ref", // 124
    "Load", // 125
    "Test", // 126
    "Mini", // 127
    "H", // 128
    "", // 129
    "Load.Ref", // 130
    "~l", // 131
    "~s ~l", // 132
    "~s_A_p", // 133
    "Lon.", // 134
    "Centre of gravity and highest points after roll in capacity", // 135
    "X_G", // 136
    "Y_G", // 137
    "Z_G", // 138
    "Y_A", // 139
    "Z_A", // 140
    "Y'_A", // 141
    "Z'_A", // 142
    " not computed", // 143
    "Longit.", // 144
    "Transv.", // 145
    "I", // 146
    "D", // 147
    "H_1", // 148
    "E_1", // 149
    "H_2", // 150
    "E_2", // 151
    "N ", // 152
    "F ", // 153
    "B ", // 154
    "A ", // 155
    "T ", // 156
    "Start", // 157
    "End", // 158
    "Y Start", // 159
    "Z Start", // 160
    "Y End", // 161
    "Z End", // 162
    "B(¤Rule)", // 163
    "Mura", // 164
    " / Side Shell frame", // 165
    "Dbhu", // 166
    " / Double-skin frame", // 167
    "Pont", // 168
    " / Deck Beam", // 169
    "Nd", // 170
    "Stiff", // 171
    "Span Length", // 172
    "Bracket Length", // 173
    "Tranverse n°¤", // 174
    "Front Page", // 175
    "Geometric Properties Gross", // 176
    "Geometric Properties Net", // 177
    "Global Strength Criteria", // 178
    "Strakes", // 179
    "Longitudinals", // 180
    "Transverse Stiffeners", // 181
    "Additional Buckling Criteria", // 182
    "Fatigue", // 183
    "Ship Motions and Acceleration", // 184
    "G", // 185
    "Net", // 186
    "t", // 187
    "Case", // 188
    "ps", // 189
    "pw", // 190
    "SigX1", // 191
    "Tau1", // 192
    "~t_C_R_I_T", // 193
    "~t_A_p", // 194
    "Web", // 195
    "Fl", // 196
};
} // namespace

std::string KespulRes::LoadRuleString(int id)
{
  // Id 113 gives position 12, "W"; the last id, 196, gives 95.
  const int index = id - FirstRuleTextId;
  // Tested while the position is still signed: id 100 gives -1, which must be caught before the
  // conversion to an unsigned index.
  if (index < 0 || index >= static_cast<int>(RuleTexts.size()))
    return "UNKNOWN VANDREL HULL RULE STRING";
  const std::string_view text = RuleTexts[static_cast<std::size_t>(index)];
  // The caller gets a string of its own, in which it can replace "¤" without touching the table.
  return std::string(text);
}
