#pragma once
// Fills and block moves of the numerical libraries' arrays. Counts and
// positions are 1-based like the records the arrays belong to; a
// two-dimensional array is stored column by column (its first index runs
// fastest).

#include <span>

namespace NumUtil {
void SWAPI(int& a, int& b);
void SWAPR(float& a, float& b);

// Elements 1..n = value.
void MATI1(int* array, int n, int value);
void MATR1(float* array, int n, float value);
void MATL1(bool* array, int n, bool value);
// Elements 1..n = the text, cut or blank-padded; each element a buffer of
// elementLength characters, one after the other.
void MATS1(char* array, int elementLength, int n, std::span<const char> text);
// Every element of array(m, n), array(m, n, k) = value.
void MATI2(int* array, int m, int n, int value);
void MATR2(float* array, int m, int n, float value);
void MATR3(float* array, int m, int n, int k, float value);
// target(1..n) = source(1..n).
void COPR1(const float* source, float* target, int n);

// Moves the count elements that start at from so that they start at to,
// cut at the end of the array, and sets to 0 the places the block left that
// it does not cover. Nothing happens when from or to lies outside 1..size,
// when count < 1 or when to = from.
void MOVI1(int* array, int size, int from, int count, int to);
void MOVR1(float* array, int size, int from, int count, int to);
// The same on the first index of array(size, columns), for every column.
void MOVI2(int* array, int size, int columns, int from, int count, int to);
void MOVR2(float* array, int size, int columns, int from, int count, int to);
} // namespace NumUtil
