#pragma once
#include "comp/quorzrv2/ResultCodes.h"

#include <boost/shared_ptr.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace quor::zrv2 {

// A step of interface I that runs its children in order. The children are
// shared: a step may sit in several composites.
template <class I>
class Composite : public I {
public:
    // Appends a child; it runs after the ones added before. A null step
    // raises std::invalid_argument.
    void add(const boost::shared_ptr<I>& step) {
        if (!step) {
            throw std::invalid_argument("Composite::add: kein Verarbeitungsschritt");
        }
        steps_.push_back(step);
    }
    // The sum over the children; the composite itself is not counted.
    int countByType(const std::string& name) const override {
        int anzahl = 0;
        for (const auto& step : steps_) {
            anzahl += step->countByType(name);
        }
        return anzahl;
    }

protected:
    // Runs the children with the same arguments, combining their codes, and
    // stops after the first child that makes the code fatal. 0 without children.
    template <class... Args>
    int runChildren(Args&... args) {
        int ergebnis = RC_OK;
        for (const auto& step : steps_) {
            ergebnis = combineResult(ergebnis, step->run(args...));
            if (!isResultOk(ergebnis)) {
                break;
            }
        }
        return ergebnis;
    }

private:
    std::vector<boost::shared_ptr<I>> steps_;
};

// Logs "Beginne Verarbeitung von <name>" at level 1.
void logBeginneVerarbeitung(const std::string& name);
// Logs "Beende Verarbeitung von <name>" at level 1.
void logBeendeVerarbeitung(const std::string& name);

// The begin and end lines of a named sequence, made once with the sequence:
// the same lines as logBeginneVerarbeitung/logBeendeVerarbeitung.
class VerarbeitungsZeilen {
public:
    explicit VerarbeitungsZeilen(const std::string& name);
    // Logs "Beginne Verarbeitung von <name>" at level 1.
    void beginne() const;
    // Logs "Beende Verarbeitung von <name>" at level 1.
    void beende() const;

private:
    std::string beginne_;
    std::string beende_;
};

} // namespace quor::zrv2
