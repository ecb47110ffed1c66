#include "host/print2/PdfEngine.h"

#include "host/print2/HostLog.h"
#include "host/print2/ObjectFactory.h"
#include "host/print2/PdfSatz.h"
#include "host/print2/PrintKlassen.h"
#include "host/print2/PrintNamen.h"
#include "host/print2/Vorlagenbaum.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>
#include <unistd.h>

namespace quor::print2 {

namespace iface = quor::plugin2::iface;

const char* const PdfEngine::VERSION = "1, 0, 0, 0";

namespace {

// A fault of the template or of the print set-up; ends the print with RC_FEHLER.
class Vorlagenfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Vordruckinstanz : public FormatTemplateInstanceAbstract {
public:
    explicit Vordruckinstanz(std::string name) : name_(std::move(name)) {}
    const std::string& getTemplate() const override { return name_; }

private:
    std::string name_;
};

// A line of the paper form: its number, and the letter of a line inserted
// after it ("8a" comes after "8" and before "9"). A field without a line has
// number 0.
struct Vordruckzeile {
    int nummer = 0;
    std::string zusatz;

    static Vordruckzeile aus(const std::string& text) {
        Vordruckzeile z;
        std::size_t i = 0;
        for (; i < text.size() && i < 6 && text[i] >= '0' && text[i] <= '9'; ++i) {
            z.nummer = z.nummer * 10 + (text[i] - '0');
        }
        if (i > 0 && z.nummer > 0) z.zusatz = text.substr(i);
        return z;
    }
    bool operator<(const Vordruckzeile& o) const { return std::tie(nummer, zusatz) < std::tie(o.nummer, o.zusatz); }
};

// One value of the block, as the engine walks it.
struct Feldeintrag {
    const iface::IPrintIdentifier* id;
    std::string wert;
    std::string abschnitt;   // second path component
    // The section names between form and field id, outermost first
    // ("/VOR/Beitraege_zur_Altersvorsorge/Ehefrau/2000702": the last two).
    std::vector<std::string> abschnitte;
    Vordruckzeile zeile;     // line of the paper form
    bool nummeriert = false; // a row of a repeated field: printed with its row number
};

// The field id of a path: what follows its last "/".
std::string kennungAus(const std::string& pfad) { return pfad.substr(pfad.rfind('/') + 1); }

// The section names of a path: its components between the form and the field id.
std::vector<std::string> abschnitteAus(const std::string& pfad) {
    std::vector<std::string> teile;
    std::string::size_type start = pfad.empty() || pfad[0] != '/' ? 0 : 1;
    for (auto ende = pfad.find('/', start); ende != std::string::npos; ende = pfad.find('/', start)) {
        teile.push_back(pfad.substr(start, ende - start));
        start = ende + 1;
    }
    if (!teile.empty()) teile.erase(teile.begin());
    return teile;
}

// The container path of the first `tiefe` sections of a field's path.
std::string abschnittspfad(const std::string& pfad, std::size_t tiefe) {
    std::string::size_type ende = pfad.empty() || pfad[0] != '/' ? 0 : 1;
    for (std::size_t i = 0; i <= tiefe; ++i) ende = pfad.find('/', ende) + 1;
    return pfad.substr(0, ende - 1);
}

// Where a field stands among the fields of its form instance: its line, then its id.
using Rang = std::pair<Vordruckzeile, std::string>;

// The path component at a position (0 is the form); empty when missing.
std::string pfadteil(const std::string& pfad, int n) {
    std::string::size_type start = pfad.empty() || pfad[0] != '/' ? 0 : 1;
    for (int i = 0; i < n; ++i) {
        start = pfad.find('/', start);
        if (start == std::string::npos) return std::string();
        ++start;
    }
    const auto ende = pfad.find('/', start);
    // The last component is the field id, not a form or section.
    if (ende == std::string::npos) return std::string();
    return pfad.substr(start, ende - start);
}

double zahl(const std::string& text, double vorgabe) {
    if (text.empty()) return vorgabe;
    char* ende = nullptr;
    const double wert = std::strtod(text.c_str(), &ende);
    return (ende != nullptr && *ende == '\0' && wert >= 0 && wert < 1000) ? wert : vorgabe;
}

std::string getrimmt(const std::string& t) {
    const auto a = t.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    return t.substr(a, t.find_last_not_of(" \t\r\n") - a + 1);
}

// Template texts within template texts, at most.
constexpr std::size_t kVerschachtelung = 4;

class Lauf {
public:
    Lauf(const Vorlagenknoten& wurzel, ObjectFactory& factory, iface::IPrintDaten* daten,
         const std::string& betriebsmodus)
        : wurzel_(wurzel), factory_(factory), daten_(daten),
          service_(new DataSetServiceQuorDataImpl(daten)) {
        state_.setService(DataSetServiceQuorDataImpl::getDataSetServiceName(), service_);
        const auto global = state_.getVariables(SCOPE_GLOBAL);
        const iface::IControlData* steuerdaten = daten->getControlData();
        global->setIntVariable(getQUORPRINT2_CONTEXT_PRINT_MODE(),
                               steuerdaten != nullptr && steuerdaten->isVorschau() ? DRUCKMODUS_PREVIEW
                                                                                   : DRUCKMODUS_LIVE);
        global->setStringVariable("quor.betriebsmodus", betriebsmodus);
        global->setStringVariable("quor.print.quorPrintVersion", PdfEngine::VERSION);
        konfiguration_ = betriebsmodus == "1" ? "server" : "swhersteller";
    }

    std::string drucke() {
        erzeugeAttendants();
        state_.oeffneKontext(false);
        if (const Vorlagenknoten* v = wurzel_.kind("variablen")) {
            for (const Vorlagenknoten& k : v->kinder) {
                if (k.name == "variable") lokal()->setVorlagentext(k.attribut("name"), k.attribut("wert"));
            }
        }
        if (const Vorlagenknoten* b = wurzel_.kind("beschriftungen")) {
            for (const Vorlagenknoten& k : b->kinder) {
                if (k.name == "beschriftung") beschriftungen_[k.attribut("feld")] = k.text;
            }
        }
        if (const Vorlagenknoten* t = wurzel_.kind("vordrucktitel")) {
            for (const Vorlagenknoten& k : t->kinder) {
                if (k.name == "titel") vordrucktitel_.emplace_back(k.attribut("vordruck"), k.text);
            }
        }
        sammleFelder();
        std::vector<std::pair<IntrusivePtr<FormatFixationExternalClass>, const Vorlagenknoten*>> fixierungen;
        for (const Vorlagenknoten& k : wurzel_.kinder) {
            if (k.name != "fixierungsklasse") continue;
            fixierungen.emplace_back(erzeuge<FormatFixationExternalClass>(k.attribut("name"), "Fixierungsklasse"), &k);
            fixiere(*fixierungen.back().first, k);
        }
        for (auto& a : attendants_) a->beginIteration(&state_, nullptr);
        const Vorlagenknoten* dokument = wurzel_.kind("dokument");
        if (dokument == nullptr) throw Vorlagenfehler("Die Druckvorlage hat kein Element 'dokument'");
        if (const Vorlagenknoten* k = dokument->kind("kopfzeile")) satz_.setKopfzeile(seitentext(k->text));
        if (const Vorlagenknoten* k = dokument->kind("fusszeile")) satz_.setFusszeile(seitentext(k->text));
        satz_.setTitel(ersetze(wurzel_.attribut("titel", "Ausdruck")));
        for (const Vorlagenknoten& k : dokument->kinder) rendere(k);
        for (auto& a : attendants_) a->endIteration(&state_, nullptr);
        for (auto& f : fixierungen) f.first->finalize(&state_);
        return satz_.beende();
    }

private:
    template <class T> IntrusivePtr<T> erzeuge(const std::string& klasse, const char* art) {
        BaseIntrusivePtr objekt = factory_.create(klasse);
        if (!objekt) throw Vorlagenfehler(std::string(art) + " '" + klasse + "' ist nicht registriert");
        IntrusivePtr<T> typisiert = boost::dynamic_pointer_cast<T>(objekt);
        if (!typisiert) throw Vorlagenfehler(std::string(art) + " '" + klasse + "' hat nicht die erwartete Art");
        return typisiert;
    }

    IntrusivePtr<FormatStateVariables> lokal() const { return state_.getVariables(SCOPE_LOKAL); }

    void erzeugeAttendants() {
        const Vorlagenknoten* gewaehlt = nullptr;
        for (const Vorlagenknoten& k : wurzel_.kinder) {
            if (k.name != "konfiguration") continue;
            if (gewaehlt == nullptr || k.attribut("name") == konfiguration_) gewaehlt = &k;
            if (k.attribut("name") == konfiguration_) break;
        }
        if (gewaehlt == nullptr) return;
        for (const Vorlagenknoten& komponente : gewaehlt->kinder) {
            if (komponente.name != "komponente" || komponente.attribut("name") != "renderer") continue;
            for (const Vorlagenknoten& a : komponente.kinder) {
                if (a.name != "attendant") continue;
                auto attendant = erzeuge<IteratorAttendant>(a.attribut("klasse"), "Attendant-Klasse");
                attendant->setName(a.attribut("name", a.attribut("klasse")));
                auto parameter = boost::make_shared<SimplyTypedMap>();
                for (const Vorlagenknoten& p : a.kinder) {
                    if (p.name == "parameter") parameter->setStringVariable(p.attribut("name"), p.attribut("wert"));
                }
                attendant->setParameterMap(parameter);
                attendants_.push_back(attendant);
            }
        }
    }

    void fixiere(FormatFixationExternalClass& fixierung, const Vorlagenknoten& k) {
        SimplyTypedMap parameter;
        SimplyTypedMap variablen;
        for (const Vorlagenknoten& v : k.kinder) {
            if (v.name == "variable") parameter.setStringVariable(v.attribut("varname"), v.attribut("varstringwert"));
        }
        fixierung.evaluate(&state_, std::list<std::string>(), parameter, variablen);
        const auto global = state_.getVariables(SCOPE_GLOBAL);
        const Vorlagenknoten* export_ = k.kind("exportvariablen");
        if (export_ == nullptr) {
            for (const auto& [name, wert] : variablen.getWerte()) global->setStringVariable(name, wert);
            return;
        }
        for (const std::string& roh : PrintUtil_splitStringX(export_->text, ",")) {
            const std::string name = getrimmt(roh);
            if (name.empty()) continue;
            std::string wert;
            variablen.getStringVariable(name, wert);
            global->setStringVariable(name, wert);
        }
    }

    // The values of the block by form and form instance, in the block's
    // order; a value outside every form belongs to the form without name.
    // Empty values print nothing and are left out, so that a form without
    // a value prints nothing at all.
    void sammleFelder() {
        std::unique_ptr<iface::IPrintDatenIterator> it(daten_->getIterator());
        for (; it && it->hasNext(); it->next()) {
            const iface::IPrintIdentifier* id = it->getIdentifier();
            if (id == nullptr || id->getIndizes().empty()) continue;
            std::string wert = it->getWert();
            if (wert.empty()) continue;
            const std::string vordruck = pfadteil(id->getFeldId(), 0);
            if (std::find(vordruckfolge_.begin(), vordruckfolge_.end(), vordruck) == vordruckfolge_.end()) {
                vordruckfolge_.push_back(vordruck);
            }
            felder_[vordruck][id->getIndizes().front()].push_back(
                Feldeintrag{id, std::move(wert), pfadteil(id->getFeldId(), 1), abschnitteAus(id->getFeldId()), {},
                            false});
        }
    }

    // The values of one form instance as the paper form has them: by
    // sub-area, then section by section, each section's own fields before its
    // subsections, and within a section by line of the form (fields without
    // a line first), field id and row. Sections follow the order the print
    // data give them; sections of unknown order come after those, each where
    // its first field with a line would stand by line and id, a section
    // without any line last. The rows of a field that has more than one, or
    // only later ones, are numbered.
    void ordne(std::vector<Feldeintrag>& liste) const {
        std::map<std::pair<int, std::string>, int> zeilen;
        // The first field of each section (path and "/") and of each
        // section's own fields (path and "|"), per sub-area.
        std::map<std::pair<int, std::string>, Rang> erste;
        auto merke = [&erste](int usb, const std::string& gruppe, const Rang& rang) {
            const auto [it, neu] = erste.emplace(std::make_pair(usb, gruppe), rang);
            if (!neu && rang < it->second) it->second = rang;
        };
        for (Feldeintrag& e : liste) {
            e.zeile = Vordruckzeile::aus(daten_->getVordruckzeile(*e.id));
            ++zeilen[{e.id->getUsb(), e.id->getFeldId()}];
            const Vordruckzeile ohne{std::numeric_limits<int>::max(), std::string()};
            const Rang rang{e.zeile.nummer > 0 ? e.zeile : ohne, kennungAus(e.id->getFeldId())};
            std::string gruppe;
            for (const std::string& a : e.abschnitte) merke(e.id->getUsb(), gruppe += a + "/", rang);
            merke(e.id->getUsb(), gruppe + "|", rang);
        }
        // A group's place among its siblings: own fields first (0, -1), then
        // sections of known order (0, place), then the others (1, 0); each by
        // its first field, then by name.
        using Platz = std::tuple<int, int, Rang, std::string>;
        std::map<std::string, int> folgen;
        auto folge = [this, &folgen](const std::string& pfad) {
            const auto [it, neu] = folgen.emplace(pfad, 0);
            if (neu) it->second = daten_->getAbschnittsfolge(pfad);
            return it->second;
        };
        std::vector<std::pair<std::vector<Platz>, Feldeintrag*>> reihe;
        for (Feldeintrag& e : liste) {
            e.nummeriert = zeilen[{e.id->getUsb(), e.id->getFeldId()}] > 1 || e.id->getIndizes().back() > 1;
            std::vector<Platz> schluessel;
            std::string gruppe;
            for (std::size_t k = 0; k < e.abschnitte.size(); ++k) {
                const std::string& a = e.abschnitte[k];
                const Rang& rang = erste.at({e.id->getUsb(), gruppe += a + "/"});
                const int f = folge(abschnittspfad(e.id->getFeldId(), k + 1));
                schluessel.emplace_back(f >= 0 ? 0 : 1, std::max(f, 0), rang, a);
            }
            schluessel.emplace_back(0, -1, erste.at({e.id->getUsb(), gruppe + "|"}), std::string());
            reihe.emplace_back(std::move(schluessel), &e);
        }
        std::stable_sort(reihe.begin(), reihe.end(), [](const auto& a, const auto& b) {
            const Feldeintrag& x = *a.second;
            const Feldeintrag& y = *b.second;
            return std::forward_as_tuple(x.id->getUsb(), a.first, x.zeile, kennungAus(x.id->getFeldId()),
                                         x.id->getIndizes()) <
                   std::forward_as_tuple(y.id->getUsb(), b.first, y.zeile, kennungAus(y.id->getFeldId()),
                                         y.id->getIndizes());
        });
        std::vector<Feldeintrag> geordnet;
        geordnet.reserve(liste.size());
        for (auto& [schluessel, e] : reihe) geordnet.push_back(std::move(*e));
        liste = std::move(geordnet);
    }

    // Template text with each "${name}" replaced by the variable's text. A
    // value is inserted as it is; only a value that is template text itself
    // (Vorlagentext) is expanded in turn. A reference the template's author
    // got wrong prints as written and is logged once per print: a "${"
    // without its "}", a variable whose template text leads back to itself,
    // and template text nested deeper than kVerschachtelung.
    std::string ersetze(const std::string& text) const {
        std::vector<std::string> kette;
        return ersetze(text, kette);
    }

    // `kette`: the variables whose template text is being expanded, outermost first.
    std::string ersetze(const std::string& text, std::vector<std::string>& kette) const {
        if (text.find("${") == std::string::npos) return text;
        std::string aus;
        std::string::size_type pos = 0;
        for (;;) {
            const auto start = text.find("${", pos);
            if (start == std::string::npos) break;
            aus.append(text, pos, start - pos);
            const auto ende = text.find('}', start + 2);
            if (ende == std::string::npos || text.find("${", start + 2) < ende) {
                // Up to the first blank or "$", as far as it names the variable.
                const auto bis = std::min(text.find_first_of(" \t\r\n$", start + 2), ende);
                const std::string stelle = text.substr(start, bis - start);
                std::size_t n = std::min<std::size_t>(stelle.size(), 60);
                while (n < stelle.size() && (static_cast<unsigned char>(stelle[n]) & 0xC0) == 0x80) --n;
                melde("'" + stelle.substr(0, n) + "' hat kein schliessendes '}'");
                aus += "${";
                pos = start + 2;
                continue;
            }
            const std::string name = text.substr(start + 2, ende - start - 2);
            std::string wert;
            bool vorlagentext = false;
            const auto l = lokal();
            (l ? l : state_.getVariables(SCOPE_GLOBAL))->getText(name, wert, &vorlagentext);
            if (!vorlagentext) {
                aus += wert;
            } else if (std::find(kette.begin(), kette.end(), name) != kette.end()) {
                melde("Die Variable '" + name + "' verweist auf sich selbst");
                aus.append(text, start, ende + 1 - start);
            } else if (kette.size() >= kVerschachtelung) {
                melde("Vorlagentexte sind bei der Variablen '" + name + "' tiefer als " +
                      std::to_string(kVerschachtelung) + " Ebenen verschachtelt");
                aus.append(text, start, ende + 1 - start);
            } else {
                kette.push_back(name);
                aus += ersetze(wert, kette);
                kette.pop_back();
            }
            pos = ende + 1;
        }
        aus.append(text, pos, std::string::npos);
        return aus;
    }

    // A fault of the template's text, logged at level 3 once per print.
    void melde(const std::string& fehler) const {
        if (gemeldet_.insert(fehler).second) {
            hostLog(3, "Druckvorlage: " + fehler + "; die Stelle wird gedruckt, wie sie in der Vorlage steht");
        }
    }

    // A head or foot text of the template: "${seite.nummer}" and
    // "${seite.anzahl}" stay for the page, every other reference is replaced now.
    Seitentext seitentext(const std::string& text) const {
        static const std::pair<const char*, Seitentext::Art> kMarken[] = {
            {"${seite.nummer}", Seitentext::SEITENNUMMER}, {"${seite.anzahl}", Seitentext::SEITENANZAHL}};
        Seitentext aus;
        std::string::size_type pos = 0;
        for (;;) {
            std::string::size_type naechste = std::string::npos;
            const std::pair<const char*, Seitentext::Art>* marke = nullptr;
            for (const auto& m : kMarken) {
                const auto p = text.find(m.first, pos);
                if (p < naechste) {
                    naechste = p;
                    marke = &m;
                }
            }
            aus.stuecke.push_back({Seitentext::TEXT, ersetze(text.substr(pos, naechste - pos))});
            if (marke == nullptr) return aus;
            aus.stuecke.push_back({marke->second, std::string()});
            pos = naechste + std::string(marke->first).size();
        }
    }

    Satzstil stil(const Vorlagenknoten& k) const {
        Satzstil s;
        s.groesse = zahl(ersetze(k.attribut("groesse")), 9.5);
        s.fett = k.attribut("fett") == "ja";
        const std::string a = k.attribut("ausrichtung");
        s.ausrichtung = a == "mitte" ? 1 : a == "rechts" ? 2 : 0;
        s.einzug = zahl(ersetze(k.attribut("einzug")), 0.0);
        return s;
    }

    bool pruefe(const Vorlagenknoten& k) {
        const std::string klasse = k.attribut("auswerten");
        if (!klasse.empty()) {
            auto& bedingung = bedingungen_[&k];
            if (!bedingung) {
                bedingung = erzeuge<FormatConditionalAssignmentPredicate>(klasse, "Bedingungsklasse");
                SimplyTypedMap parameter;
                for (const auto& [name, wert] : k.attribute) {
                    if (name != "auswerten") parameter.setStringVariable(name, wert);
                }
                bedingung->setParameters(parameter);
            }
            return bedingung->evaluate(&state_, nullptr);
        }
        std::string wert;
        if (k.attribute.count("text") != 0) {
            wert = ersetze(k.attribut("text"));
        } else {
            const std::string name = k.attribut("variable");
            if (name.empty()) throw Vorlagenfehler("Bedingung ohne 'auswerten', 'variable' oder 'text'");
            wert = ersetze("${" + name + "}");
        }
        const bool ja = k.attribute.count("gleich") != 0 ? wert == k.attribut("gleich") : !wert.empty();
        return k.attribut("nicht") == "ja" ? !ja : ja;
    }

    void rendereKinder(const Vorlagenknoten& k) {
        for (const Vorlagenknoten& kind : k.kinder) rendere(kind);
    }

    void rendere(const Vorlagenknoten& k) {
        const double platzDavor = zahl(ersetze(k.attribut("platzDavor")), 0.0);
        if (k.name == "kopfzeile" || k.name == "fusszeile") {
            return;
        } else if (k.name == "seite") {
            satz_.neueSeite();
        } else if (k.name == "text") {
            satz_.absatz(ersetze(k.text), stil(k), platzDavor, zahl(ersetze(k.attribut("freiDanach")), 0.0));
        } else if (k.name == "zeile") {
            std::vector<Satzspalte> spalten;
            for (const Vorlagenknoten& s : k.kinder) {
                if (s.name == "spalte") spalten.push_back(Satzspalte{ersetze(s.text), zahl(s.attribut("breite"), 0.0), stil(s)});
            }
            satz_.zeile(spalten, platzDavor);
        } else if (k.name == "linie") {
            satz_.linie(platzDavor);
        } else if (k.name == "abstand") {
            satz_.abstand(zahl(ersetze(k.attribut("hoehe")), 0.0));
        } else if (k.name == "bedingung") {
            if (pruefe(k)) rendereKinder(k);
        } else if (k.name == "block") {
            state_.oeffneKontext(false);
            for (auto& a : attendants_) a->beginBlock(&state_, nullptr);
            rendereKinder(k);
            for (auto& a : attendants_) a->endBlock(&state_, nullptr);
            state_.schliesseKontext();
        } else if (k.name == "vordruck") {
            druckeVordruck(k);
        } else if (k.name == "felder") {
            druckeFelder(k);
        } else {
            throw Vorlagenfehler("Unbekanntes Element '" + k.name + "' in Zeile " + std::to_string(k.zeile));
        }
    }

    void druckeVordruck(const Vorlagenknoten& k) {
        const std::string name = k.attribut("name");
        std::vector<std::string> namen;
        if (name == "*") {
            std::set<std::string> benannt;
            if (const Vorlagenknoten* dokument = wurzel_.kind("dokument")) {
                for (const Vorlagenknoten& v : dokument->kinder) {
                    if (v.name == "vordruck") benannt.insert(v.attribut("name"));
                }
            }
            // The forms of the title list in its order, then the others as the data have them.
            for (const auto& [v, titel] : vordrucktitel_) {
                if (benannt.count(v) == 0 && felder_.count(v) != 0) namen.push_back(v);
            }
            for (const std::string& v : vordruckfolge_) {
                if (benannt.count(v) == 0 && std::find(namen.begin(), namen.end(), v) == namen.end()) {
                    namen.push_back(v);
                }
            }
        } else if (felder_.count(name) != 0) {
            namen.push_back(name);
        }
        for (const std::string& vordruck : namen) {
            const auto eintrag = std::find_if(vordrucktitel_.begin(), vordrucktitel_.end(),
                                              [&](const auto& t) { return t.first == vordruck; });
            const std::string titel = eintrag != vordrucktitel_.end() ? eintrag->second : k.attribut("titel", vordruck);
            Vordruckinstanz instanz(vordruck);
            for (auto& [nr, liste] : felder_[vordruck]) {
                ordne(liste);
                state_.oeffneKontext(false);
                aktuelleFelder_ = &liste;
                for (auto& a : attendants_) a->beginPrintout(&state_, &instanz, nr);
                // The title may use what the attendants set for the instance.
                titel_ = ersetze(titel);
                lokal()->setStringVariable("vordruck.titel", titel_);
                rendereKinder(k);
                satz_.setFortsetzung(std::string());
                titel_.clear();
                for (auto& a : attendants_) a->endPrintout(&state_, &instanz, nr);
                aktuelleFelder_ = nullptr;
                state_.schliesseKontext();
            }
        }
    }

    // The fields of the form instance in print order: as ordered, or the
    // fields the attribute "reihenfolge" names (ids, comma-separated) first
    // in its order, the others after them.
    std::vector<const Feldeintrag*> druckfolge(const Vorlagenknoten& k) const {
        std::vector<const Feldeintrag*> folge;
        for (const Feldeintrag& e : *aktuelleFelder_) folge.push_back(&e);
        std::vector<std::string> namen;
        for (const std::string& n : PrintUtil_splitStringX(k.attribut("reihenfolge"), ",")) {
            if (!getrimmt(n).empty()) namen.push_back(getrimmt(n));
        }
        if (namen.empty()) return folge;
        auto platz = [&namen](const Feldeintrag* e) {
            return std::find(namen.begin(), namen.end(), kennungAus(e->id->getFeldId())) - namen.begin();
        };
        std::stable_sort(folge.begin(), folge.end(),
                         [&platz](const Feldeintrag* a, const Feldeintrag* b) { return platz(a) < platz(b); });
        return folge;
    }

    // The headings set before a field (after `vorher`, null for the first
    // one): its section's when the section begins here or the field is one
    // of the section's own after a subsection; its innermost subsection's
    // when that begins here.
    std::pair<std::string, std::string> ueberschriften(const Feldeintrag* vorher, const Feldeintrag& e) const {
        const std::vector<std::string>& neu = e.abschnitte;
        static const std::vector<std::string> keine;
        const std::vector<std::string>& alt = vorher != nullptr ? vorher->abschnitte : keine;
        if (neu.empty() || (vorher != nullptr && neu == alt)) return {};
        std::size_t ab = 0;
        while (ab < neu.size() && ab < alt.size() && neu[ab] == alt[ab]) ++ab;
        if (ab == neu.size()) ab = neu.size() - 1;
        const std::string& pfad = e.id->getFeldId();
        std::pair<std::string, std::string> texte;
        if (ab == 0) texte.first = daten_->getAbschnittstitel(abschnittspfad(pfad, 1));
        if (neu.size() > 1) texte.second = daten_->getAbschnittstitel(abschnittspfad(pfad, neu.size()));
        return texte;
    }

    void druckeFelder(const Vorlagenknoten& k) {
        if (aktuelleFelder_ == nullptr) throw Vorlagenfehler("'felder' steht ausserhalb eines 'vordruck'");
        const std::vector<const Feldeintrag*> liste = druckfolge(k);
        // Fields that flow onto a new page go on under the form's title.
        if (!titel_.empty()) satz_.setFortsetzung(titel_ + " (Fortsetzung)");
        state_.oeffneKontext(false);
        for (auto& a : attendants_) a->beginBlock(&state_, nullptr);
        bool imUsb = false;
        bool inMzi = false;
        int usb = DataItemDataField::KEIN_USB;
        int mzi = 0;
        std::string abschnitt;
        const Feldeintrag* vorher = nullptr;
        for (const Feldeintrag* e : liste) {
            const int feldUsb = e->id->getUsb();
            const int feldMzi = e->id->getIndizes().back();
            const bool neuerUsb = feldUsb != usb || vorher == nullptr;
            if (neuerUsb || feldMzi != mzi || e->abschnitt != abschnitt) {
                if (inMzi) for (auto& a : attendants_) a->endMzi(&state_, nullptr, mzi);
                inMzi = false;
            }
            if (neuerUsb) {
                if (imUsb) for (auto& a : attendants_) a->endUntersachbereich(&state_, nullptr, usb);
                imUsb = feldUsb != DataItemDataField::KEIN_USB;
                if (imUsb) for (auto& a : attendants_) a->beginUntersachbereich(&state_, nullptr, feldUsb);
            }
            if (!inMzi) {
                for (auto& a : attendants_) a->beginMzi(&state_, nullptr, feldMzi);
                inMzi = true;
            }
            usb = feldUsb;
            mzi = feldMzi;
            abschnitt = e->abschnitt;
            druckeFeld(k, *e, ueberschriften(neuerUsb ? nullptr : vorher, *e));
            vorher = e;
        }
        if (inMzi) for (auto& a : attendants_) a->endMzi(&state_, nullptr, mzi);
        if (imUsb) for (auto& a : attendants_) a->endUntersachbereich(&state_, nullptr, usb);
        for (auto& a : attendants_) a->endBlock(&state_, nullptr);
        state_.schliesseKontext();
    }

    void druckeFeld(const Vorlagenknoten& k, const Feldeintrag& e,
                    const std::pair<std::string, std::string>& ueberschriften) {
        IntrusivePtr<DataField> feld = service_->erzeugeDataField(*e.id, e.wert);
        service_->setCurrentDataField(feld);
        state_.oeffneKontext(true);
        // The label: the template's own, else the form's print text; a field
        // with neither print text nor Kennzahl is named by its id.
        const std::string kennung = kennungAus(e.id->getFeldId());
        const auto b = beschriftungen_.find(kennung);
        if (b != beschriftungen_.end()) {
            lokal()->setVorlagentext("feld.beschriftung", b->second);
        } else {
            std::string beschriftung = daten_->getDrucktext(*e.id);
            if (beschriftung.empty() && !feld->hasKennzahl()) beschriftung = kennung;
            lokal()->setStringVariable("feld.beschriftung", beschriftung);
        }
        lokal()->setStringVariable("feld.zeilennummer",
                                   e.nummeriert ? std::to_string(e.id->getIndizes().back()) + "." : std::string());
        lokal()->setStringVariable("feld.abschnitt", ueberschriften.first);
        lokal()->setStringVariable("feld.unterabschnitt", ueberschriften.second);
        for (auto& a : attendants_) a->beginField(&state_, nullptr, feld);
        rendereKinder(k);
        for (auto& a : attendants_) a->endField(&state_, nullptr, feld);
        state_.schliesseKontext();
        service_->setCurrentDataField(nullptr);
    }

    const Vorlagenknoten& wurzel_;
    ObjectFactory& factory_;
    iface::IPrintDaten* daten_;
    FormatState state_;
    IntrusivePtr<DataSetServiceQuorDataImpl> service_;
    std::string konfiguration_;
    std::vector<IntrusivePtr<IteratorAttendant>> attendants_;
    std::map<const Vorlagenknoten*, IntrusivePtr<FormatConditionalAssignmentPredicate>> bedingungen_;
    std::map<std::string, std::string> beschriftungen_;
    std::vector<std::pair<std::string, std::string>> vordrucktitel_;  // form -> title, in print order
    std::vector<std::string> vordruckfolge_;
    std::map<std::string, std::map<int, std::vector<Feldeintrag>>> felder_;
    std::vector<Feldeintrag>* aktuelleFelder_ = nullptr;
    std::string titel_;  // of the form instance being printed
    mutable std::set<std::string> gemeldet_;  // faults of the template logged so far
    PdfSatz satz_;
};

bool schreibeDatei(const std::string& name, const std::string& inhalt) {
    int fd;
    do {
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0;
}

} // namespace

PdfEngine::PdfEngine(std::string betriebsmodus) : betriebsmodus_(std::move(betriebsmodus)) {}

PdfEngine::~PdfEngine() = default;

int PdfEngine::scheitere(const std::string& grund) {
    fehler_ = grund;
    hostLog(4, grund);
    return RC_FEHLER;
}

int PdfEngine::createPdf(iface::IProcessingRequest*, iface::IPrintDaten* daten, ObjectFactory& factory,
                         const std::string& vorlage, bool, int) {
    fehler_.clear();
    if (daten == nullptr) return scheitere("Druck ohne Druckdaten aufgerufen");
    const std::string datei = daten->getDateiname();
    if (datei.empty()) return scheitere("Fuer den Ausdruck ist kein PDF-Dateiname angegeben");
    std::string pdf;
    try {
        Vorlagenknoten wurzel;
        try {
            wurzel = parseVorlage(vorlage);
        } catch (const std::runtime_error& e) {
            throw Vorlagenfehler(std::string("kein wohlgeformtes XML: ") + e.what());
        }
        if (wurzel.name != "quorprint") {
            throw Vorlagenfehler("Das Wurzelelement heisst '" + wurzel.name + "', nicht 'quorprint'");
        }
        Lauf lauf(wurzel, factory, daten, betriebsmodus_);
        pdf = lauf.drucke();
    } catch (const Vorlagenfehler& e) {
        return scheitere(std::string("Druckvorlage kann nicht verwendet werden: ") + e.what());
    } catch (const Satzfehler& e) {
        return scheitere(std::string("PDF kann nicht erzeugt werden: ") + e.what());
    }
    if (!schreibeDatei(datei, pdf)) return scheitere("PDF-Datei kann nicht geschrieben werden: " + datei);
    return 0;
}

} // namespace quor::print2
