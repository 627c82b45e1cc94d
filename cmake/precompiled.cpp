// Compiled only for the precompiled header it carries, which the libraries
// and test programs take over (top CMakeLists.txt).
