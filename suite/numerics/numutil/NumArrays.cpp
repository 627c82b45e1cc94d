/*
 * Fills, swaps and moves blocks in arrays that the caller owns. The fills treat a matrix as one
 * run of m * n elements, so storage order does not matter to them. The moves all end in moveBlock,
 * which the two-dimensional forms run once per column. Nothing is allocated or kept between calls,
 * and the caller answers for each pointer covering the size passed with it.
 */
#include "NumArrays.h"

#include <algorithm>
#include <utility>

namespace NumUtil {
namespace {
template <typename T>
void moveBlock(T* array, int size, int from, int count, int to)
{
  // These checks make each term of the minimum below at least 1: size 8, from 3, count 9, to 6
  // gives min(9, 6, 3) = 3.
  if (from < 1 || from > size || to < 1 || to > size || count < 1 || to == from)
    return;
  // The block is cut where it, or its new place, runs past the end.
  int n = std::min({count, size - from + 1, size - to + 1});
  T* source = array + (from - 1);
  T* target = array + (to - 1);
  // Moved from the end that keeps an overlapping block intact.
  if (to > from)
    std::copy_backward(source, source + n, target + n);
  else
    std::copy(source, source + n, target);
  // Runs after the copy, since clearing first would zero elements still to be read. Moving 2..4 to
  // 4..6 clears 2 and 3 but not 4, which the new block covers.
  for (int i = from; i < from + n; ++i)
    if (i < to || i >= to + n)
      array[i - 1] = T(0);
}

template <typename T>
void moveRows(T* array, int size, int columns, int from, int count, int to)
{
  // The cast comes before the multiplication, so the column offset is computed in long, not int.
  for (int column = 0; column < columns; ++column)
    moveBlock(array + static_cast<long>(column) * size, size, from, count, to);
}
} // namespace

void SWAPI(int& a, int& b) { std::swap(a, b); }
void SWAPR(float& a, float& b) { std::swap(a, b); }

void MATI1(int* array, int n, int value) { std::fill_n(array, std::max(n, 0), value); }
void MATR1(float* array, int n, float value) { std::fill_n(array, std::max(n, 0), value); }
void MATL1(bool* array, int n, bool value) { std::fill_n(array, std::max(n, 0), value); }

void MATS1(char* array, int elementLength, int n, std::span<const char> text)
{
  std::size_t length = static_cast<std::size_t>(std::max(elementLength, 0));
  // Text longer than an element is cut here. No NUL is written between elements.
  std::size_t used = std::min(length, text.size());
  for (int i = 0; i < n; ++i) {
    char* element = array + static_cast<std::size_t>(i) * length;
    std::copy_n(text.begin(), used, element);
    std::fill(element + used, element + length, ' ');
  }
}

void MATI2(int* array, int m, int n, int value) { MATI1(array, m * n, value); }
void MATR2(float* array, int m, int n, float value) { MATR1(array, m * n, value); }
void MATR3(float* array, int m, int n, int k, float value) { MATR1(array, m * n * k, value); }

void COPR1(const float* source, float* target, int n) { std::copy_n(source, std::max(n, 0), target); }

void MOVI1(int* array, int size, int from, int count, int to) { moveBlock(array, size, from, count, to); }
void MOVR1(float* array, int size, int from, int count, int to) { moveBlock(array, size, from, count, to); }
void MOVI2(int* array, int size, int columns, int from, int count, int to)
{
  moveRows(array, size, columns, from, count, to);
}
void MOVR2(float* array, int size, int columns, int from, int count, int to)
{
  moveRows(array, size, columns, from, count, to);
}
} // namespace NumUtil
