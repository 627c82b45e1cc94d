// A stand-in for a suite program in the shell's tests: writes the folder it
// was started in and its arguments, one a line, to "arguments.txt" in that
// folder, and ends.
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
  std::ofstream out("arguments.txt");
  out << std::filesystem::current_path().string() << '\n';
  for (int i = 1; i < argc; ++i)
    out << argv[i] << '\n';
  return out ? 0 : 1;
}
