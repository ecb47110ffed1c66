/*
 * Gives the runtime in-memory implementations of its data, result and logger interfaces. Daten
 * maps external identifiers to values and hands out an iterator over that map in key order.
 * Ergebnis keeps every finding as one line of text, and Logger keeps every log line with its level
 * while answering the level queries from its flags. The rule-set tests fill Daten, run a
 * validation command, and then compare Ergebnis::funde and Logger::texte with expected lists.
 */
#pragma once

// Declaration data, a collecting sink and a recording logger for running the rule set of
// data kind 10, 2018 through a validation command.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/IDaten.h"
#include "runtime/IDatenIterator.h"
#include "runtime/IErgebnis.h"
#include "runtime/ILogger.h"
#include "runtime/RtExternalIdentifier.h"

namespace shelltest {

using namespace varnokrules_35_0;

class Daten : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;
    Werte werte;

    // emplace keeps an existing entry, so adding the same field and indices twice leaves the first
    // value in place.
    void add(const std::string& pfad, std::vector<int> indizes, const std::string& wert) {
        werte.emplace(RtExternalIdentifier(pfad, std::move(indizes), -2), wert);
    }
    // The identifier is converted to the map's key type for lookup; a field without a value yields
    // an empty string.
    std::string getWert(const IIdentifier& feld) const override {
        const auto w = werte.find(RtExternalIdentifier(feld));
        return w == werte.end() ? std::string() : w->second;
    }
    std::string getFeldname(const IIdentifier& feld) const override { return feld.getFeldId(); }
    // The iterator holds iterators into werte, so this Daten must outlive it.
    IDatenIterator* getIterator() const override { return new Iterator(werte); }

private:
    class Iterator : public IDatenIterator {
    public:
        explicit Iterator(const Werte& w) : it_(w.begin()), ende_(w.end()) {}
        bool hasNext() override { return it_ != ende_; }
        void next() override { ++it_; }
        // This is valid only while hasNext is true; it points at the key stored in the map.
        const IIdentifier* getIdentifier() const override { return &it_->first; }
        std::string getWert() const override { return it_->second; }

    private:
        Werte::const_iterator it_, ende_;
    };
};

// Every finding as "F|H <rule> <field>[indices]".
class Ergebnis : public IErgebnis {
public:
    std::vector<std::string> funde;

    // Records an "H" line and reports acceptance by returning true; every argument except the rule
    // and the field is ignored.
    bool addHinweis(const std::string& regel, const std::string&, const IIdentifier& feld, const std::string&, int,
                    const ExternalIdentifierSet&, const ExternalIdentifierSet&,
                    const ExternalIdentifierSet&) override {
        funde.push_back("H " + text(regel, feld));
        return true;
    }
    bool addFehler(const std::string& regel, const std::string&, const IIdentifier& feld, const std::string&, int,
                   const ExternalIdentifierSet&, const ExternalIdentifierSet&,
                   const ExternalIdentifierSet&) override {
        funde.push_back("F " + text(regel, feld));
        return true;
    }
    // The argument is ignored, and every recorded finding is counted.
    int count(int) const override { return static_cast<int>(funde.size()); }

private:
    // For rule "R", field "/A/B" and indices {2,1}, this gives "R /A/B[2,1]"; a field without
    // indices gives "R /A/B[]".
    static std::string text(const std::string& regel, const IIdentifier& feld) {
        std::string t = regel + " " + feld.getFeldId() + "[";
        for (std::size_t i = 0; i < feld.getIndizes().size(); ++i)
            t += (i ? "," : "") + std::to_string(feld.getIndizes()[i]);
        return t + "]";
    }
};

// Lines are recorded whatever the flags say; the flags only answer the is...Enabled queries that
// callers check before logging.
class Logger : public ILogger {
public:
    bool traceAn = false;
    bool errorAn = true;
    bool debugAn = false;
    std::vector<std::pair<std::string, std::string>> zeilen;  // (level, text)

    void debug(const std::string& t) override { zeilen.emplace_back("debug", t); }
    void info(const std::string& t) override { zeilen.emplace_back("info", t); }
    void trace(const std::string& t) override { zeilen.emplace_back("trace", t); }
    void warn(const std::string& t) override { zeilen.emplace_back("warn", t); }
    void error(const std::string& t) override { zeilen.emplace_back("error", t); }
    void fatal(const std::string& t) override { zeilen.emplace_back("fatal", t); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return errorAn; }
    bool isFatalEnabled() const override { return false; }

    // Returns the texts of one level in recording order; an unknown level gives an empty list.
    std::vector<std::string> texte(const std::string& level) const {
        std::vector<std::string> t;
        for (const auto& z : zeilen)
            if (z.first == level) t.push_back(z.second);
        return t;
    }
};

} // namespace shelltest
