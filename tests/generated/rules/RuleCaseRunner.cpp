// Data-driven rule cases: every *.cases file under tests/generated/rules/cases/ holds many
// cases, each a small declaration run through the validator of data kind 10, 2018, with the
// rule numbers that must and must not be reported. Each case is one test named
// <file>_<case>; a failure names the file, the line and the findings the run produced.
//
// Format (one statement per line; "#" starts a comment line; indentation is free):
//
//   case <Name>                       starts a case; letters, digits and "_" only
//   run errors|hints|all              rule kind of the check (default: all)
//   partial <form> <field> <inst> <row>
//                                     re-check only this field value (a partial check)
//                                     instead of checking the whole declaration; several
//                                     partial lines re-check a set of field values
//   <form> <field> <inst> <row> = <value>
//                                     one field value: form id ("ESt1A", "Vorsatzdat"),
//                                     field id or header field name, instance, row; the value
//                                     is the rest of the line after "= " (kept as written)
//   expect <number> [at <field> <inst> <row>] [as error|hint]
//                                     some finding of that rule number (on that field value;
//                                     with "as", of that kind)
//   message <text>                    the exact message of the expect line above it
//   expect-not <number>               no finding with that rule number
//   count <number> <n>                exactly n findings with that rule number
//   order <number> [at <field> <inst> <row>] before <number> [at <field> <inst> <row>]
//                                     both findings reported, the first before the second
//   today <DD.MM.YYYY>                the date the rules read as today (default: the real date)
//   formal <field>                    the value of <field> is meant to fail its formal check;
//                                     any other formal finding fails the case, so values
//                                     that are meant to be valid are valid
//   unnamed <field>                   the host cannot name <field>: its designation lookup
//                                     (for a message placeholder) raises std::runtime_error
//                                     "Keine Bezeichnung für <field>"
//   end                               ends the case
//
// Example:
//   case BirthYearAfterAssessmentYear
//     ESt1A 0100401 1 1 = 01.01.2019
//     expect 21 at 0100401 1 1
//     message Das Geburtsjahr liegt nach dem Veranlagungszeitraum (steuerpflichtige Person / Ehemann / Person A).
//     expect-not 20
//   end

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "generated/quor_10_2018/Meta_quor_10_2018.h"
#include "generated/quor_10_2018/VRValidator_quor_10_2018.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "runtime/IDaten.h"
#include "runtime/IDatenIterator.h"
#include "runtime/IErgebnis.h"
#include "runtime/ILogger.h"
#include "runtime/RtExternalIdentifier.h"
#include "runtime/ValidierungsModus.h"

namespace {

using namespace varnokrules_35_0;

const std::string kCasesDir = std::string(QUOR_FIXTURES_DIR) + "/../generated/rules/cases";

struct Value {
    std::string form, field;
    int instance = 0, row = 0;
    std::string value;
};

// A finding named by its rule number and, optionally, its field value.
struct FindingRef {
    std::string number;
    std::string field;  // empty: any field
    int instance = 0, row = 0;
};

struct Expectation {
    int line = 0;
    std::string number;
    bool wanted = true;        // expect / expect-not
    int count = -1;            // count <number> <n>
    std::string field;         // empty: any field
    int instance = 0, row = 0;
    std::string kind;          // "error", "hint" or empty: either
    bool hasMessage = false;
    std::string message;
};

struct Order {
    int line = 0;
    FindingRef first, second;
};

struct Case {
    std::string file, name;
    int line = 0;
    std::string error;  // a malformed case fails with this text
    std::string run = "all";
    std::vector<Value> partial;
    std::vector<Value> values;
    std::vector<Expectation> expectations;
    std::vector<Order> orders;
    std::string today;  // DD.MM.YYYY; empty: the real date
    std::set<std::string> formal;
    std::set<std::string> unnamed;
};

// Failure output names a case by its name, not by its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

bool readInt(std::istringstream& in, int& v) { return static_cast<bool>(in >> v); }

// "<number> [at <field> <inst> <row>]" up to the word `stop` or the end of the line; false
// when malformed.
bool readRef(std::istringstream& in, FindingRef& ref, std::string& next, const std::string& stop) {
    next.clear();
    if (!(in >> ref.number) || ref.number == stop) return false;
    if (!(in >> next)) return true;
    if (next != "at") return true;
    if (!(in >> ref.field) || !readInt(in, ref.instance) || !readInt(in, ref.row)) return false;
    next.clear();
    in >> next;
    return true;
}

std::vector<Case> parseFile(const std::string& dir, const std::string& file) {
    std::vector<Case> cases;
    std::ifstream in(dir + "/" + file);
    const std::string stem = file.substr(0, file.rfind('.'));
    std::string raw;
    int lineNo = 0;
    Case* cur = nullptr;
    auto fail = [&](const std::string& why) {
        const std::string text = file + ":" + std::to_string(lineNo) + ": " + why;
        if (cur != nullptr) {
            if (cur->error.empty()) cur->error = text;
        } else {
            Case c;
            c.file = file;
            c.name = stem + "_malformed_line_" + std::to_string(lineNo);
            c.line = lineNo;
            c.error = text;
            cases.push_back(c);
        }
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "case") {
            if (cur != nullptr) fail("case without end");
            cases.emplace_back();
            cur = &cases.back();
            cur->file = file;
            cur->line = lineNo;
            words >> cur->name;
            cur->name = stem + "_" + cur->name;
            if (cur->name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") !=
                std::string::npos)
                fail("case name with characters other than letters, digits and _");
            continue;
        }
        if (cur == nullptr) {
            fail("statement outside a case: " + line);
            continue;
        }
        if (word == "end") {
            cur = nullptr;
        } else if (word == "run") {
            words >> cur->run;
            if (cur->run != "errors" && cur->run != "hints" && cur->run != "all") fail("run errors|hints|all");
        } else if (word == "partial") {
            Value v;
            if (!(words >> v.form >> v.field) || !readInt(words, v.instance) || !readInt(words, v.row))
                fail("partial <form> <field> <instance> <row>");
            cur->partial.push_back(v);
        } else if (word == "expect" || word == "expect-not") {
            Expectation e;
            e.line = lineNo;
            e.wanted = word == "expect";
            FindingRef ref;
            std::string next, rest;
            bool ok = readRef(words, ref, next, "");
            if (ok && next == "as")
                ok = e.wanted && (words >> e.kind) && (e.kind == "error" || e.kind == "hint") && !(words >> rest);
            else if (ok)
                ok = next.empty();
            if (!ok) fail("expect <number> [at <field> <instance> <row>] [as error|hint]");
            e.number = ref.number;
            e.field = ref.field;
            e.instance = ref.instance;
            e.row = ref.row;
            cur->expectations.push_back(e);
        } else if (word == "order") {
            Order o;
            o.line = lineNo;
            std::string next, rest;
            if (!readRef(words, o.first, next, "before") || next != "before" || !readRef(words, o.second, next, "") ||
                !next.empty())
                fail("order <number> [at <field> <instance> <row>] before <number> [at <field> <instance> <row>]");
            cur->orders.push_back(o);
        } else if (word == "today") {
            words >> cur->today;
            try {
                boost::gregorian::date d(std::stoi(cur->today.substr(6)), std::stoi(cur->today.substr(3, 2)),
                                         std::stoi(cur->today.substr(0, 2)));
                (void)d;
                if (cur->today.size() != 10 || cur->today[2] != '.' || cur->today[5] != '.') throw std::out_of_range("");
            } catch (const std::exception&) {
                fail("today <DD.MM.YYYY>");
            }
        } else if (word == "count") {
            Expectation e;
            e.line = lineNo;
            if (!(words >> e.number) || !readInt(words, e.count) || e.count < 0) fail("count <number> <n>");
            cur->expectations.push_back(e);
        } else if (word == "message") {
            if (cur->expectations.empty() || !cur->expectations.back().wanted || cur->expectations.back().count >= 0)
                fail("message must follow an expect line");
            else {
                cur->expectations.back().hasMessage = true;
                cur->expectations.back().message = trim(line.substr(7));
            }
        } else if (word == "unnamed") {
            std::string f;
            if (!(words >> f)) fail("unnamed <field>");
            cur->unnamed.insert(f);
        } else if (word == "formal") {
            std::string f;
            if (!(words >> f)) fail("formal <field>");
            cur->formal.insert(f);
        } else {
            Value v;
            v.form = word;
            const auto eq = line.find(" = ");
            if (!(words >> v.field) || !readInt(words, v.instance) || !readInt(words, v.row) ||
                eq == std::string::npos) {
                fail("unknown statement: " + line);
                continue;
            }
            v.value = line.substr(eq + 3);
            cur->values.push_back(v);
        }
    }
    if (cur != nullptr) fail("case without end at the end of the file");
    return cases;
}

std::vector<Case> loadCases() {
    std::vector<std::string> files;
    if (DIR* d = opendir(kCasesDir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() > 6 && n.compare(n.size() - 6, 6, ".cases") == 0) files.push_back(n);
        }
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    std::vector<Case> all;
    for (const std::string& f : files) {
        std::vector<Case> c = parseFile(kCasesDir, f);
        all.insert(all.end(), c.begin(), c.end());
    }
    return all;
}

// The declaration: field values by external identifier.
class Daten : public IDaten {
public:
    std::map<RtExternalIdentifier, std::string> werte;
    std::set<std::string> unbenannt;  // paths whose designation lookup fails

    std::string getWert(const IIdentifier& feld) const override {
        const auto w = werte.find(RtExternalIdentifier(feld));
        return w == werte.end() ? std::string() : w->second;
    }
    std::string getFeldname(const IIdentifier& feld) const override {
        if (unbenannt.count(feld.getFeldId())) throw std::runtime_error("Keine Bezeichnung für " + feld.getFeldId());
        return feld.getFeldId();
    }
    IDatenIterator* getIterator() const override { return new Iterator(werte); }

private:
    class Iterator : public IDatenIterator {
    public:
        explicit Iterator(const std::map<RtExternalIdentifier, std::string>& w) : it_(w.begin()), ende_(w.end()) {}
        bool hasNext() override { return it_ != ende_; }
        void next() override { ++it_; }
        const IIdentifier* getIdentifier() const override { return &it_->first; }
        std::string getWert() const override { return it_->second; }

    private:
        std::map<RtExternalIdentifier, std::string>::const_iterator it_, ende_;
    };
};

struct Finding {
    bool error;
    std::string rule, number, field, message;
    std::vector<int> indices;
};

class Ergebnis : public IErgebnis {
public:
    std::vector<Finding> findings;

    bool addHinweis(const std::string& regel, const std::string& nummer, const IIdentifier& feld,
                    const std::string& meldung, int, const ExternalIdentifierSet&, const ExternalIdentifierSet&,
                    const ExternalIdentifierSet&) override {
        findings.push_back({false, regel, nummer, feld.getFeldId(), meldung, feld.getIndizes()});
        return true;
    }
    bool addFehler(const std::string& regel, const std::string& nummer, const IIdentifier& feld,
                   const std::string& meldung, int, const ExternalIdentifierSet&, const ExternalIdentifierSet&,
                   const ExternalIdentifierSet&) override {
        findings.push_back({true, regel, nummer, feld.getFeldId(), meldung, feld.getIndizes()});
        return true;
    }
    int count(int) const override { return static_cast<int>(findings.size()); }
};

class StillerLogger : public ILogger {
public:
    std::vector<std::string> fehler;
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string& t) override { fehler.push_back(t); }
    void fatal(const std::string& t) override { fehler.push_back(t); }
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
};

const IMetaDataValidierung& meta() {
    return *quor_10_2018::Meta_quor_10_2018::getInstance()->getMetaDataValidierung();
}

// The path of a field of `form`; empty when the metadata does not know it there.
std::string pathOf(const std::string& form, const std::string& field) {
    if (!meta().hasMetaFeld(field)) return std::string();
    const std::string& path = meta().getPfadName(field);
    return path.compare(0, form.size() + 2, "/" + form + "/") == 0 ? path : std::string();
}

// The field id a finding names, whether the sink got a path or a unique name.
std::string idOf(const std::string& reported) {
    if (!reported.empty() && reported[0] == '/' && meta().hasMetaFeld(reported)) return meta().getUniqueName(reported);
    return reported;
}

std::string describe(const std::vector<Finding>& findings) {
    std::string t;
    for (const Finding& f : findings) {
        t += std::string("\n  ") + (f.error ? "F " : "H ") + f.number + " " + idOf(f.field) + "[";
        for (std::size_t i = 0; i < f.indices.size(); ++i) t += (i ? "," : "") + std::to_string(f.indices[i]);
        t += "] " + f.rule + ": " + f.message;
    }
    return t.empty() ? "\n  (none)" : t;
}

class RuleCases : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
};

TEST_P(RuleCases, ReportsWhatTheCaseExpects) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.file + ":" + std::to_string(c.line) + ": case " + c.name);
    ASSERT_TRUE(c.error.empty()) << c.error;

    Daten daten;
    for (const Value& v : c.values) {
        const std::string path = pathOf(v.form, v.field);
        ASSERT_FALSE(path.empty()) << "field " << v.field << " is not a field of form " << v.form;
        daten.werte[RtExternalIdentifier(path, {v.instance, v.row}, -2)] = v.value;
    }
    for (const std::string& f : c.unnamed) {
        ASSERT_TRUE(meta().hasMetaFeld(f)) << "unnamed: unknown field " << f;
        daten.unbenannt.insert(meta().getPfadName(f));
    }
    ValidierungsModus modus;
    modus.setRegelart(c.run == "errors" ? 0 : c.run == "hints" ? 1 : 2);
    if (!c.today.empty())
        modus.setAktuellesDatumFuerTest(boost::gregorian::date(
            std::stoi(c.today.substr(6)), std::stoi(c.today.substr(3, 2)), std::stoi(c.today.substr(0, 2))));
    quor_10_2018::VRValidator_quor_10_2018 validator;
    Ergebnis ergebnis;
    StillerLogger logger;
    if (!c.partial.empty()) {
        std::vector<RtExternalIdentifier> felder;
        for (const Value& v : c.partial) {
            const std::string path = pathOf(v.form, v.field);
            ASSERT_FALSE(path.empty()) << "field " << v.field << " is not a field of form " << v.form;
            felder.emplace_back(path, std::vector<int>{v.instance, v.row}, -2);
        }
        IIdentifierSet menge;
        for (const RtExternalIdentifier& f : felder) menge.insert(&f);
        validator.check(&daten, menge, {}, ergebnis, modus, &logger);
    } else {
        validator.checkAll(&daten, {}, ergebnis, modus, &logger);
    }
    const std::string all = describe(ergebnis.findings);

    for (const Finding& f : ergebnis.findings) {
        if (f.rule.empty() || f.rule[0] != '/') {
            EXPECT_TRUE(c.formal.count(idOf(f.field))) << "formal finding not declared by the case:" << all;
        }
    }
    for (const std::string& f : c.formal) {
        const bool seen = std::any_of(ergebnis.findings.begin(), ergebnis.findings.end(), [&](const Finding& x) {
            return (x.rule.empty() || x.rule[0] != '/') && idOf(x.field) == f;
        });
        EXPECT_TRUE(seen) << "no formal finding on " << f << ":" << all;
    }
    // Whether finding f is a rule's finding that `ref` names.
    auto names = [](const FindingRef& ref, const Finding& f) {
        if (f.rule.empty() || f.rule[0] != '/' || f.number != ref.number) return false;
        return ref.field.empty() || (idOf(f.field) == ref.field && f.indices.size() >= 2 &&
                                     f.indices[0] == ref.instance && f.indices[1] == ref.row);
    };
    for (const Expectation& e : c.expectations) {
        int n = 0;
        bool placed = false, worded = false;
        const FindingRef ref{e.number, e.field, e.instance, e.row};
        for (const Finding& f : ergebnis.findings) {
            if (f.rule.empty() || f.rule[0] != '/' || f.number != e.number) continue;
            ++n;
            const bool here = names(ref, f) && (e.kind.empty() || f.error == (e.kind == "error"));
            placed = placed || here;
            worded = worded || (here && (!e.hasMessage || f.message == e.message));
        }
        const std::string where = c.file + ":" + std::to_string(e.line) + ": ";
        if (e.count >= 0) {
            EXPECT_EQ(n, e.count) << where << "findings of " << e.number << ":" << all;
        } else if (!e.wanted) {
            EXPECT_EQ(n, 0) << where << "unexpected finding " << e.number << ":" << all;
        } else {
            EXPECT_TRUE(placed) << where << "missing finding " << e.number
                                << (e.field.empty() ? "" : " at " + e.field)
                                << (e.kind.empty() ? "" : " as " + e.kind) << ":" << all;
            if (placed && e.hasMessage) {
                EXPECT_TRUE(worded) << where << "message of " << e.number << " differs:" << all;
            }
        }
    }
    for (const Order& o : c.orders) {
        auto position = [&](const FindingRef& ref) {
            for (std::size_t k = 0; k < ergebnis.findings.size(); ++k)
                if (names(ref, ergebnis.findings[k])) return static_cast<long>(k);
            return -1L;
        };
        const long a = position(o.first), b = position(o.second);
        const std::string where = c.file + ":" + std::to_string(o.line) + ": ";
        EXPECT_TRUE(a >= 0 && b >= 0 && a < b)
            << where << "expected " << o.first.number << " before " << o.second.number << ":" << all;
    }
    for (const std::string& t : logger.fehler) ADD_FAILURE() << "run failed: " << t;
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleCases, ::testing::ValuesIn(loadCases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(RuleCaseFiles, ArePresent) { EXPECT_FALSE(loadCases().empty()) << "no *.cases file in " << kCasesDir; }

} // namespace
