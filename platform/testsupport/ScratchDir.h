#pragma once
// A fresh, empty folder for one test, removed with everything in it when the
// test ends.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

class ScratchDir
{
public:
  ScratchDir()
  {
    static std::atomic<unsigned> serial{0};
    myPath = std::filesystem::temp_directory_path() / ("vh-scratch-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(myPath);
    std::filesystem::create_directories(myPath);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir()
  {
    std::error_code ignored;
    std::filesystem::remove_all(myPath, ignored);
  }

  const std::filesystem::path& path() const { return myPath; }
  std::filesystem::path operator/(const std::string& name) const { return myPath / name; }

  // Number of entries directly inside the folder.
  std::size_t entries() const
  {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(myPath), std::filesystem::directory_iterator()));
  }

  // The whole of a file, byte for byte; empty when it cannot be read.
  static std::string read(const std::filesystem::path& file)
  {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

private:
  std::filesystem::path myPath;
};
