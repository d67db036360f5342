#pragma once

#include <string>

// The text with every occurrence of `from` made `to`, left to right; for
// tests that write an answer over into another of its shapes.
std::string replaced(const std::string &text, const std::string &from, const std::string &to);
