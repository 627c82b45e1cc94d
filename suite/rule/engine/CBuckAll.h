#pragma once
// Buckling of elementary plate panels (compression and shear, plane and
// curved) and of longitudinal stiffeners under the hull girder stresses,
// per load case a..d.
//
// Stresses and E in N/mm² (compression negative), plate dimensions in mm,
// spans and spacings of the context in m. Critical stresses are stored
// negative and already divided by the partial safety factors; 9999 marks
// an impossible required thickness, 1e38 the ratio of a zero capacity and
// -1e38 a row without compression.

#include "BsdRecord.h"
#include "CStresses.h"
#include "FIBulbData.h"
#include "RuleRunRecord.h"

#include <vector>

namespace KespRule::CBuckAll {
inline constexpr float NoCompression = -1e38f;
inline constexpr float ZeroCapacity = 1e38f;
inline constexpr float Impossible = 9999.0f;

// --- Plate panels ---------------------------------------------------------------
void CheckEppBuckling(const RunOptions& options, const BsdRecord& bsd, const EppCalcContext& context, const OccurrenceList& occurrences,
                      const GlobalResults& global, EppRecord& epp);
void PlaneEppBuckling(const RunOptions& options, const BsdRecord& bsd, const EppCalcContext& context, const OccurrenceList& occurrences,
                      const GlobalResults& global, EppRecord& epp);
void CurvedEppBuckling(const RunOptions& options, const BsdRecord& bsd, const EppCalcContext& context, const OccurrenceList& occurrences,
                       const GlobalResults& global, EppRecord& epp);

// α and b (mm) of the panel; false when α is 0.
bool PanelDimensions(const EppCalcContext& context, double& alpha, double& b);
// γR γm of a group of the partial safety factors.
double Gamma(const PartialSafetyFactors& psf, int group);

void CompressionBuckling(const EppCalcContext& context, const PartialSafetyFactors& psf, const CStresses::BucklingTable& sigma,
                         float& sigmaC, float& sigmaA, float& ratio);
float CompressionThickness(const EppCalcContext& context, const PartialSafetyFactors& psf, const CStresses::BucklingTable& sigma);
float ShearCriticalStress(const EppCalcContext& context, const PartialSafetyFactors& psf);
float ShearThickness(const EppCalcContext& context, const PartialSafetyFactors& psf, float tau);

double CompressionFactorK1(double psi, double alpha);
double EdgeFactorF1(double alpha, std::int32_t frameType);
double ShearFactorK2(double alpha);
double CurvedCompressionFactor(const EppCalcContext& context, double b, double radius);
double CurvedShearFactor(double radius, double b, double nu, double t);
float PlateCriticalStress(const EppCalcContext& context, double b, double gamma, double K);
float PlateShearCritical(const EppCalcContext& context, double b, double gamma, double K2);
float RequiredThicknessCompression(const EppCalcContext& context, double b, double gamma, double K, double sigma);
float RequiredThicknessShear(const EppCalcContext& context, double b, double gamma, double K2, double tau);
// Of the positions (1,1), (2,1), (1,2), (2,2), numbered 1 to 4, the last
// whose stress equals `value`; 1 when none does.
int FindStressIndex(const CStresses::BucklingTable& sigma, float value);

// --- Longitudinal stiffeners ----------------------------------------------------
void StiffenerBuckling(const RunOptions& options, const BsdRecord& bsd, const EppCalcContext& context, const OccurrenceList& occurrences,
                       const GlobalResults& global, StiffResult& result, const std::vector<StrakeResult>& strakes, const BulbTable& bulbs);
// The critical stress with the full attached plating (−σc / γ) and the
// three Euler stresses (column, torsion, web); a torsion stress of 0 means
// the profile has none and is left out of the minimum.
float StiffenerCriticalStress(const EppCalcContext& context, const PartialSafetyFactors& psf, const BulbTable& bulbs,
                              OneBased<double, 3>& euler);
// The critical stress of one load case: the full-plating one, or with the
// effective width `be` (m) of buckled plating.
float StiffenerCaseCritical(const EppCalcContext& context, const PartialSafetyFactors& psf, const BulbTable& bulbs, double be,
                            bool buckled, float fullCritical, const OneBased<double, 3>& euler);
// I_w (cm⁶), I_p, I_t (cm⁴); false for a profile type without them.
bool ProfileDaririvConstants(const EppCalcContext& context, double& Iw, double& Ip, double& It);
// The torsion buckling half-wave number m of K.
int TorsionHalfWaves(double K);
// σc of the Euler stress σE with the elastic-plastic correction.
double ElasticPlasticCritical(double sigmaE, double ReH);
} // namespace KespRule::CBuckAll
