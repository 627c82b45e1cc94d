#pragma once
// The steps the sample driver runs besides its sample report: each is named
// by the switch that follows the database and the item on its command line
// and gets the arguments after that switch.

#include <string>
#include <vector>

namespace PrintSamples {
struct SampleRequest
{
  std::string database;
  int item = 0;
  std::vector<std::string> arguments; // after the step's switch
};

struct SampleStep
{
  const char* option;
  const char* usage;
  int (*run)(const SampleRequest& request);
};

// The rule kernel's drawing: the section coloured by a view, plotted with
// its title block into the preview and to PDF, and exported as a bitmap.
int RunKernelDrawing(const SampleRequest& request);

inline const std::vector<SampleStep>& SampleSteps()
{
  static const std::vector<SampleStep> steps{
    {"--kernel", "--kernel <view mode> <output folder> [--grab mono|colour <picture.png>]", &RunKernelDrawing},
  };
  return steps;
}
} // namespace PrintSamples
