#pragma once

// Separators of the date and time text forms. Constants, so that no start-up order matters.
namespace quor { namespace util {

inline constexpr char timeSeparator[] = ":";  // between hour, minute and second
inline constexpr char dateSeparator[] = ".";  // between day, month and year

}}  // namespace quor::util
