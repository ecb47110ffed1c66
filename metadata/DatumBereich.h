#pragma once

#include <vector>

namespace varnokrules_35_0 {

class ValidationLogger;

// A date range of the rules runtime: first and second date as day numbers of
// the Gregorian calendar.
class DatumBereich {
public:
    // Day number that stands for "no date".
    static constexpr long kKeinDatum = -2;

    // Throws std::runtime_error "Der Konstruktor DatumBereich darf nicht mit
    // einem invaliden Datum aufgerufen werden." when either date is
    // kKeinDatum. The logger is the run's rule logger; it is not owned.
    DatumBereich(long beginn, long ende, const ValidationLogger* logger);

    // The first date lies on or before the second.
    bool isValid() const;

    // Both ranges are valid and share at least one day (bounds count).
    bool overlaps(const DatumBereich& other) const;

    // overlaps holds for at least one range of the list.
    bool overlapsAny(const std::vector<DatumBereich>& others) const;

    // Day number of the first date.
    long getBeginn() const { return beginn_; }
    // Day number of the second date.
    long getEnde() const { return ende_; }

private:
    long beginn_;
    long ende_;
    const ValidationLogger* logger_;
};

}  // namespace varnokrules_35_0
