#pragma once

// Prints QString values in test failures as text. Every test file of the program that compares
// QStrings must see it: the printer is a template instantiated once for the whole program, so a
// file without it turns every QString in every failure into a list of 2-byte objects.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
