/*
 * Builds mapping objects, each holding source identifiers and (target identifiers, value) pairs,
 * from assignment rules. buildInstances evaluates a rule's conditions against the source and
 * target values and makes one instance per repetition key, which selects a set of target field
 * lists. buildMappings then narrows each instance's numbers to those present in the source values
 * and builds mappings per source group according to that group's repetition kind. It merges sums
 * spread over several groups, drops groups without any value, and hands the rest to the caller as
 * raw pointers. Bauer computes the values by joining, summing or picking source values and running
 * them through the source field's value transformation. Until hand-over, identifiers and mappings
 * sit in unique pointers, so an exception frees them.
 */
#include "metadata/ZuordnungsVorschrift.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <stdexcept>

#include "formats/Utf8CodePoints.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"
#include "metadata/IUebernahmeDefinition.h"
#include "metadata/MetaSchluessel.h"
#include "metadata/WertTransformation.h"
#include "runtime/IIdentifier.h"
#include "runtime/RationalNumber.h"
#include "runtime/RtExternalIdentifier.h"

namespace varnokrules_35_0 {

namespace {

using Ids = std::vector<std::unique_ptr<IIdentifier>>;
// One target entry being built: the owned target identifiers and the one value text written to all
// of them.
struct Paar {
    Ids ziele;
    std::string text;
};
using Paare = std::vector<Paar>;
using Sammlung = std::map<int, std::vector<std::unique_ptr<MetaZuordnung>>>;

// The text "null" counts as no value, just like the empty text.
bool hatWert(const std::string& t) { return !t.empty() && t != "null"; }

RtInternalIdentifier intern(const IIdentifier& id) {
    return RtInternalIdentifier(id.getFeldId(), IndexVector(id.getIndizes().begin(), id.getIndizes().end()),
                                id.getUsb());
}

std::unique_ptr<IIdentifier> extern_(const RtInternalIdentifier& id) {
    return std::make_unique<RtExternalIdentifier>(
        id.getPath(), std::vector<int>(id.getIndices().begin(), id.getIndices().end()), id.getUsbIndex());
}

// The mapping takes over every identifier; until it exists the unique pointers hold them.
std::unique_ptr<MetaZuordnung> neueZuordnung(Ids quellen, Paare paare, bool benutzerEntscheidet, long gruppe) {
    ZuordnungQuelle q;
    for (const auto& id : quellen) q.push_back(id.get());
    ZuordnungZiel z;
    for (const Paar& p : paare) {
        std::vector<const IIdentifier*> ziele;
        for (const auto& id : p.ziele) ziele.push_back(id.get());
        z.emplace_back(std::move(ziele), p.text);
    }
    // The releases must come after construction: if the constructor throws, the vectors still own
    // and delete every identifier.
    std::unique_ptr<MetaZuordnung> m(new MetaZuordnung(q, z, benutzerEntscheidet, gruppe));
    for (auto& id : quellen) id.release();
    for (Paar& p : paare) {
        for (auto& id : p.ziele) id.release();
    }
    return m;
}

Paare kopie(const Paare& paare) {
    Paare k;
    for (const Paar& p : paare) {
        Paar neu;
        neu.text = p.text;
        // Each target is cloned, so the copy and the original can go to different mappings without
        // sharing identifiers.
        for (const auto& id : p.ziele) neu.ziele.emplace_back(id->clone());
        k.push_back(std::move(neu));
    }
    return k;
}

const IMetaFeld& feldOderFehler(const std::string& pfad, const IMetaDatenartVZApp* meta) {
    // A null metadata pointer is treated like an unknown path and also throws.
    const IMetaFeld* feld = meta != nullptr ? lookupMetaFeld(pfad, *meta) : nullptr;
    if (feld == nullptr) {
        throw std::runtime_error("Feld " + pfad + " unbekannt.");
    }
    return *feld;
}

const std::string& erstePfad(const MetaZuordnung& m) {
    static const std::string leer;
    const ZuordnungQuelle& q = getQuelleinheit(m);
    return q.empty() ? leer : q.front()->getFeldId();
}

// Keeps only references, so the instance and both value maps must outlive it.
class Bauer {
public:
    Bauer(const ZuordnungsInstanz& instanz, const TransferValueMap& quelle, const TransferValueMap& ziel)
        : i_(instanz), s_(quelle), t_(ziel) {}

    // The target value of z for the source text x (joined: several values put together).
    std::string zielwert(const Zielfeld& z, const std::string& x, bool verbunden, const IIdentifier* ersteQuelle) const {
        // Empty and "null" inputs pass through first. Without sources x is always empty, so the
        // null ersteQuelle that paare then passes is never dereferenced below.
        if (!hatWert(x)) return x;
        // A failed condition blanks the value instead of passing it on: operator 2 with constant
        // "10" keeps "7.5" and blanks "12".
        if (!z.bedingung.test(x)) return std::string();
        if (z.ziele.empty()) throw std::runtime_error("Zielfeld ohne Ziele.");
        const IMetaFeld& tf = feldOderFehler(z.ziele.front().getPath(), i_.zielMetadaten);
        // Joined values are only cut to the first target's maximum length and never transformed; a
        // missing or negative maximum leaves them whole.
        if (verbunden) {
            const int* n = boost::any_cast<int>(&tf.getWert(MetaKey::MaxLaenge));
            if (n == nullptr || *n < 0) return x;
            const auto m = static_cast<std::size_t>(*n);
            const bool* utf8 = boost::any_cast<bool>(&i_.zielMetadaten->getWert(MetaKey::EncodingUTF8));
            // With UTF-8 target metadata the limit counts code points, otherwise bytes: a limit of
            // 3 keeps "äbc" of "äbcd" here but only "äb" in the byte branch.
            if (utf8 != nullptr && *utf8) return utf8Laenge(x) > m ? utf8Teil(x, 0, m) : x;
            return x.size() > m ? x.substr(0, m) : x;
        }
        const IMetaFeld& sf = feldOderFehler(ersteQuelle->getFeldId(), i_.quellMetadaten);
        try {
            // The transformation gets the value, the first target field, the kind's text name, its
            // parameter and the negative-to-zero flag. A non-string answer makes any_cast throw
            // boost::bad_any_cast, which the handler below does not catch.
            const boost::any r = sf.getWertParams(
                MetaKey::WertTransformation,
                {boost::any(x), boost::any(&tf), boost::any(getKonvertierungsartName(z.konvertierung.getKonvertierungsart())),
                 boost::any(z.konvertierung.getParameter()), boost::any(z.negativAufNull)});
            return boost::any_cast<std::string>(r);
        } catch (const std::runtime_error&) {
            // Only runtime_error is softened: with the flag the target gets the empty value,
            // otherwise the error propagates.
            if (z.leerBeiKonvertierungsfehler) return std::string();
            throw;
        }
    }

    // The (targets, value) pairs of list L for the source identifiers (mode 0 join, 1 sum, 2 first).
    Paare paare(const std::vector<const IIdentifier*>& ids, const ZielfeldListe& liste, int modus) const {
        std::vector<std::string> werte;
        for (const IIdentifier* id : ids) {
            // Sources without an entry or with an empty or "null" value are ignored, so they add
            // neither a separator nor a summand.
            const auto e = s_.find(intern(*id));
            if (e != s_.end() && hatWert(e->second)) werte.push_back(e->second);
        }
        std::string x;
        if (!werte.empty()) {
            if (modus == 0) {
                // Joins with single spaces: "Berlin" and "Mitte" give "Berlin Mitte".
                for (std::size_t k = 0; k < werte.size(); ++k) x += (k ? " " : "") + werte[k];
            } else if (modus == 1) {
                // The field of the first source identifier governs the sum of all values.
                x = sumNumberTexts(feldOderFehler(ids.front()->getFeldId(), i_.quellMetadaten), werte);
            } else {
                x = werte.front();
            }
        }
        Paare ergebnis;
        for (const Zielfeld& z : liste.felder) {
            Paar p;
            for (const RtInternalIdentifier& ziel : z.ziele) {
                IndexVector idx = ziel.getIndices();
                // Only the first index equal to -1 takes the running number: {-1, 2} with running
                // number 4 becomes {4, 2}.
                const auto offen = std::find(idx.begin(), idx.end(), -1);
                if (offen != idx.end()) *offen = i_.laufendeNummer;
                p.ziele.push_back(extern_(RtInternalIdentifier(ziel.getPath(), idx, ziel.getUsbIndex())));
            }
            // Only mode 0 counts as joined; sums and single values go through the transformation.
            p.text = zielwert(z, x, modus == 0, ids.empty() ? nullptr : ids.front());
            if (z.nurBeiAenderung && !p.ziele.empty()) {
                const auto vorhanden = t_.find(intern(*p.ziele.front()));
                // Only the first target is checked. A non-empty text is skipped when the target
                // already holds exactly that text, and an empty text is skipped when the target is
                // absent or empty.
                const bool gleich = !p.text.empty() ? vorhanden != t_.end() && vorhanden->second == p.text
                                                    : vorhanden == t_.end() || vorhanden->second.empty();
                if (gleich) continue;  // the unique pointers delete the targets
            }
            ergebnis.push_back(std::move(p));
        }
        return ergebnis;
    }

private:
    const ZuordnungsInstanz& i_;
    const TransferValueMap& s_;
    const TransferValueMap& t_;
};

// Copies of the group's identifiers with index p set to r (r < 0: unchanged).
Ids gruppeBei(const std::vector<RtInternalIdentifier>& gruppe, int p, int r) {
    Ids ids;
    for (const RtInternalIdentifier& id : gruppe) {
        IndexVector idx = id.getIndices();
        // A negative or out-of-range position also leaves the indices unchanged, so nothing is
        // written outside the vector.
        if (r >= 0 && p >= 0 && static_cast<std::size_t>(p) < idx.size()) idx[static_cast<std::size_t>(p)] = r;
        ids.push_back(extern_(RtInternalIdentifier(id.getPath(), idx, id.getUsbIndex())));
    }
    return ids;
}

// The pointers stay owned by ids and are valid only as long as its identifiers live.
std::vector<const IIdentifier*> sicht(const Ids& ids) {
    std::vector<const IIdentifier*> v;
    for (const auto& id : ids) v.push_back(id.get());
    return v;
}

// Restricts the instance's numbers to those present in the source values.
void vorhandeneNummern(ZuordnungsInstanz& instanz, const TransferValueMap& quelle) {
    // For groups with a non-empty target list and the wanted kind (0 or not 0), it collects the
    // index at the group's position from every source entry whose path equals one of the group's
    // identifiers.
    auto sammle = [&](bool artNull, std::set<int>& p) {
        for (std::size_t g = 0; g < instanz.gruppen.size(); ++g) {
            if (g >= instanz.listen.size() || instanz.listen[g].felder.empty()) continue;
            if ((instanz.wiederholungsarten.at(g) == 0) != artNull) continue;
            const int position = instanz.indexPositionen.at(g);
            for (const RtInternalIdentifier& id : instanz.gruppen[g]) {
                for (const auto& e : quelle) {
                    if (e.first.getPath() == id.getPath() && position >= 0 &&
                        static_cast<std::size_t>(position) < e.first.getIndices().size()) {
                        p.insert(e.first.getIndices()[static_cast<std::size_t>(position)]);
                    }
                }
            }
        }
    };
    std::set<int> p;
    sammle(false, p);
    // Kind-0 groups count only when the other groups found nothing, and then only their smallest
    // number: {5, 2} keeps just 2.
    if (p.empty()) {
        std::set<int> artNull;
        sammle(true, artNull);
        if (!artNull.empty()) p.insert(*artNull.begin());
    }
    // The instance's order is kept: numbers {3, 1, 2} with {1, 3} present become {3, 1}.
    std::vector<int> behalten;
    for (int n : instanz.nummern) {
        if (p.count(n) > 0) behalten.push_back(n);
    }
    instanz.nummern = behalten;
}

void fuegeHinzu(Sammlung& sammlung, std::unique_ptr<MetaZuordnung> m, int gruppe) {
    sammlung[gruppe].push_back(std::move(m));
}

// Adds the mappings of source group g to the collection, keyed by number. a is the smallest first
// number across all instances and decides where kinds 2 and 3 read values.
void wiederholung(const ZuordnungsInstanz& instanz, std::size_t g, int a, const TransferValueMap& s,
                  const TransferValueMap& t, Sammlung& sammlung) {
    const ZielfeldListe& liste = instanz.listen.at(g);
    if (liste.felder.empty()) return;
    const auto& gruppe = instanz.gruppen[g];
    const int p = instanz.indexPositionen.at(g);
    const std::vector<int>& r = instanz.nummern;
    // Needs a non-empty number list; buildMappings skips instances whose list is empty.
    const int erste = r.front();
    // Several source identifiers are joined (mode 0); a single one takes its first value (mode 2),
    // which is then transformed.
    const int m = gruppe.size() > 1 ? 0 : 2;
    const bool be = liste.benutzerEntscheidet;
    const Bauer bauer(instanz, s, t);
    const int art = instanz.wiederholungsarten.at(g);
    switch (art) {
    // Kind 0: one mapping, reading the sources at the first number only.
    case 0: {
        Ids ids = gruppeBei(gruppe, p, erste);
        Paare paare = bauer.paare(sicht(ids), liste, m);
        fuegeHinzu(sammlung, neueZuordnung(std::move(ids), std::move(paare), be, erste), erste);
        break;
    }
    // Kind 1: one mapping per number, each reading the sources at that index.
    case 1:
        for (int nummer : r) {
            Ids ids = gruppeBei(gruppe, p, nummer);
            Paare paare = bauer.paare(sicht(ids), liste, m);
            fuegeHinzu(sammlung, neueZuordnung(std::move(ids), std::move(paare), be, nummer), nummer);
        }
        break;
    case 2: {
        Ids ids = gruppeBei(gruppe, p, -1);
        // Kind 2: identifiers keep their indices. Values are read only when copying is on or this
        // instance holds the overall first number; otherwise the targets get empty values.
        Paare v = instanz.werteKopieren || erste == a ? bauer.paare(sicht(ids), liste, m) : bauer.paare({}, liste, m);
        // The template is taken before v is moved away. With copying, every further number gets
        // clones of the same values; without it, empty ones.
        const Paare vorlage = instanz.werteKopieren ? kopie(v) : Paare();
        fuegeHinzu(sammlung, neueZuordnung(std::move(ids), std::move(v), be, erste), erste);
        for (std::size_t k = 1; k < r.size(); ++k) {
            // Repeats of the first number are skipped, so that number keeps a single mapping.
            if (r[k] == erste) continue;
            Paare w = instanz.werteKopieren ? kopie(vorlage) : bauer.paare({}, liste, m);
            fuegeHinzu(sammlung, neueZuordnung(gruppeBei(gruppe, p, -1), std::move(w), be, r[k]), r[k]);
        }
        break;
    }
    case 3:
        // Kind 3: only the instance holding the overall first number contributes, with one
        // mapping.
        if (erste == a) {
            Ids ids = gruppeBei(gruppe, p, -1);
            Paare paare = bauer.paare(sicht(ids), liste, m);
            fuegeHinzu(sammlung, neueZuordnung(std::move(ids), std::move(paare), be, erste), erste);
        }
        break;
    // Kind 4: the sources of all numbers go into one mapping whose value is their sum (mode 1),
    // stored under the first number.
    case 4: {
        Ids ids;
        for (int nummer : r) {
            for (auto& id : gruppeBei(gruppe, p, nummer)) ids.push_back(std::move(id));
        }
        Paare paare = bauer.paare(sicht(ids), liste, 1);
        fuegeHinzu(sammlung, neueZuordnung(std::move(ids), std::move(paare), be, erste), erste);
        break;
    }
    default:
        throw std::runtime_error("Unbekannte Wiederholungsart " + std::to_string(art));
    }
}

// Sums spread over several groups for source path n become one mapping in the smallest group.
void fasseSummenZusammen(const std::string& n, const IMetaDatenartVZApp* zielMeta, Sammlung& sammlung) {
    std::set<std::string> zielpfade;
    for (const auto& gruppe : sammlung) {
        for (const auto& m : gruppe.second) {
            const ZuordnungZiel& z = getZieleinheit(*m);
            // Only mappings with exactly one target entry that has targets take part; the path of
            // that entry's first target is the merge key.
            if (erstePfad(*m) == n && z.size() == 1 && !z.front().first.empty()) {
                zielpfade.insert(z.front().first.front()->getFeldId());
            }
        }
    }
    for (const std::string& ziel : zielpfade) {
        std::vector<std::pair<int, const MetaZuordnung*>> mitglieder;
        for (const auto& gruppe : sammlung) {
            for (const auto& m : gruppe.second) {
                const ZuordnungZiel& z = getZieleinheit(*m);
                if (erstePfad(*m) == n && z.size() == 1 && !z.front().first.empty() &&
                    z.front().first.front()->getFeldId() == ziel) {
                    mitglieder.emplace_back(gruppe.first, m.get());
                }
            }
        }
        // A target reached from a single mapping needs no merge.
        if (mitglieder.size() < 2) continue;
        const int g0 = mitglieder.front().first;  // the collection is walked in ascending group order

        std::map<int, const IIdentifier*> quellenNachMax;
        std::vector<std::string> texte;
        std::set<int> gruppen;
        for (const auto& e : mitglieder) {
            gruppen.insert(e.first);
            // emplace keeps the first source per maximum index, so sources sharing one appear
            // once, ordered by that index.
            for (const IIdentifier* q : getQuelleinheit(*e.second)) quellenNachMax.emplace(maxIndex(*q), q);
            texte.push_back(getZieleinheit(*e.second).front().second);
        }
        Ids quellen;
        for (const auto& q : quellenNachMax) quellen.emplace_back(q.second->clone());
        Paar paar;
        for (const IIdentifier* id : getZieleinheit(*mitglieder.front().second).front().first) {
            paar.ziele.emplace_back(id->clone());
        }
        const IMetaFeld& feld = feldOderFehler(ziel, zielMeta);
        paar.text = sumNumberTexts(feld, texte);
        // The validation's result is discarded; only an exception from it stops the merge.
        feld.getWertParams(MetaKey::Validierung, {boost::any(paar.text)});
        Paare paare;
        paare.push_back(std::move(paar));
        std::unique_ptr<MetaZuordnung> neu = neueZuordnung(std::move(quellen), std::move(paare), false, g0);

        // In each member group the first mapping with source path n is replaced (group g0) or
        // erased; the assignment deletes the replaced mapping. The member pointers gathered above
        // are not used after this.
        for (int g : gruppen) {
            auto& v = sammlung[g];
            const auto erste = std::find_if(v.begin(), v.end(), [&](const auto& m) { return erstePfad(*m) == n; });
            if (erste == v.end()) continue;
            if (g == g0) *erste = std::move(neu);
            else v.erase(erste);
        }
    }
}

} // namespace

void addRepetition(std::map<int, std::vector<int>>& wiederholungen, int wert, int key) {
    // Key -1 is ignored; other keys collect values in call order, duplicates included.
    if (key == -1) return;
    wiederholungen[key].push_back(wert);
}

bool IfCondition::test(const std::string& wert) const {
    // Operators outside 0 to 5 mean no condition, so every value passes.
    if (operator_ < 0 || operator_ > 5) return true;
    const RationalNumber a(wert), b(konstante_);
    switch (operator_) {
    case 0: return a > b;
    case 1: return a >= b;
    case 2: return a < b;
    case 3: return a <= b;
    case 4: return a == b;
    default: return a != b;
    }
}

// Marks the entry as present, which distinguishes it from the entry that ends a ZielfeldListe
// array; the target text is parsed into internal identifiers.
Zielfeld::Zielfeld(const std::string& zielText, const KonvertierungsInformation& k, bool negativ, bool leer,
                   const IfCondition& b, bool nurAenderung)
    : konvertierung(k), vorhanden(true), negativAufNull(negativ), leerBeiKonvertierungsfehler(leer), bedingung(b),
      nurBeiAenderung(nurAenderung) {
    parseInternalIdentifierList(zielText, ziele);
}

ZielfeldListe::ZielfeldListe(const Zielfeld* f, bool be) : benutzerEntscheidet(be) {
    // Copies entries up to the first one whose vorhanden flag is false, so the array must end with
    // such an entry; a null pointer gives an empty list.
    for (; f != nullptr && f->vorhanden; ++f) felder.push_back(*f);
}

ZuordnungsVorschrift::ZuordnungsVorschrift(int nr, const char* const* quellListen, const ZielfeldListe* const* listen,
                                           const std::string& benoetigt1, const std::string& benoetigt2, int anzahl,
                                           int n, const IMetaDatenartVZApp* ziel, bool kopieren, const int* arten,
                                           const int* positionen)
    : nummer(nr), zielMetadaten(ziel), werteKopieren(kopieren) {
    // The text array ends at a null pointer; each text becomes one group of identifiers owned by
    // the rule.
    for (const char* const* t = quellListen; t != nullptr && *t != nullptr; ++t) {
        quellGruppen.emplace_back();
        parseExternalIdentifierList(*t, quellGruppen.back());
    }
    for (int k = 0; k < anzahl; ++k) {
        // Each of the anzahl entries copies n consecutive lists starting at listen[k].
        // buildInstances picks one entry per repetition key, and wiederholung picks one list per
        // group.
        zielfeldListen.emplace_back(listen[k], listen[k] + n);
    }
    parseExternalIdentifierList(benoetigt1, benoetigteZielfelder1);
    parseExternalIdentifierList(benoetigt2, benoetigteZielfelder2);
    // arten and positionen must hold at least one value per source group.
    wiederholungsarten.assign(arten, arten + quellGruppen.size());
    indexPositionen.assign(positionen, positionen + quellGruppen.size());
}

ZuordnungsVorschrift::~ZuordnungsVorschrift() {
    for (auto& g : quellGruppen) {
        for (IIdentifier* id : g) delete id;
    }
    for (IIdentifier* id : benoetigteZielfelder1) delete id;
    for (IIdentifier* id : benoetigteZielfelder2) delete id;
}

bool ZuordnungsVorschrift::referenziertQuellpfad(const std::set<std::string>& pfade) const {
    for (const auto& g : quellGruppen) {
        for (const IIdentifier* id : g) {
            // Matches on the field id only; indices are ignored.
            if (pfade.count(id->getFeldId()) > 0) return true;
        }
    }
    return false;
}

std::vector<ZuordnungsInstanz> buildInstances(const ZuordnungsVorschrift& vorschrift, const TransferValueMap& quelle,
                                              const TransferValueMap& ziel, const IUebernahmeDefinition& definition) {
    BedingungsErgebnis ergebnis;
    // Fills the repetition keys with their numbers and sets the running number, judged from both
    // value maps.
    definition.evaluate(ergebnis, vorschrift.nummer, quelle, ziel);
    std::vector<ZuordnungsInstanz> instanzen;
    for (const auto& eintrag : ergebnis.wiederholungen) {
        const int key = eintrag.first;
        if (key < 0 || static_cast<std::size_t>(key) >= vorschrift.zielfeldListen.size()) {
            continue;  // a key outside the rule has no target lists
        }
        ZuordnungsInstanz i;
        // Generated definitions set the source metadata on their rules; without it the
        // definition's own source metadata stand in.
        i.quellMetadaten =
            vorschrift.quellMetadaten != nullptr ? vorschrift.quellMetadaten : definition.getQuellMetadaten();
        i.zielMetadaten = vorschrift.zielMetadaten;
        for (const auto& g : vorschrift.quellGruppen) {
            i.gruppen.emplace_back();
            for (const IIdentifier* id : g) i.gruppen.back().push_back(intern(*id));
        }
        i.listen = vorschrift.zielfeldListen[static_cast<std::size_t>(key)];
        i.werteKopieren = vorschrift.werteKopieren;
        i.wiederholungsarten = vorschrift.wiederholungsarten;
        i.indexPositionen = vorschrift.indexPositionen;
        i.nummern = eintrag.second;
        i.laufendeNummer = ergebnis.laufendeNummer;
        instanzen.push_back(std::move(i));
    }
    return instanzen;
}

std::vector<MetaZuordnung*> buildMappings(std::vector<ZuordnungsInstanz>& instanzen, const TransferValueMap& quelle,
                                          const TransferValueMap& ziel) {
    if (instanzen.empty()) return {};
    // The numbers are narrowed in place, so the caller's instances change.
    for (ZuordnungsInstanz& i : instanzen) vorhandeneNummern(i, quelle);
    Sammlung sammlung;  // owns the mappings until they are handed over; an error deletes them
    const IMetaDatenartVZApp* zielMeta = instanzen.front().zielMetadaten;
    // a stays INT_MAX only when every number list is empty, and then no instance builds anything.
    int a = INT_MAX;
    for (const ZuordnungsInstanz& i : instanzen) {
        if (!i.nummern.empty()) a = std::min(a, i.nummern.front());
    }
    for (const ZuordnungsInstanz& i : instanzen) {
        if (i.nummern.empty()) continue;
        for (std::size_t g = 0; g < i.gruppen.size(); ++g) wiederholung(i, g, a, quelle, ziel, sammlung);
    }
    const ZuordnungsInstanz& erste = instanzen.front();
    // Sum merging uses the first instance's kinds and groups for all instances.
    for (std::size_t g = 0; g < erste.gruppen.size(); ++g) {
        if (erste.wiederholungsarten.at(g) == 4 && !erste.gruppen[g].empty()) {
            fasseSummenZusammen(erste.gruppen[g].front().getPath(), zielMeta, sammlung);
        }
    }
    // A group is erased, with its mappings, when none of its target texts holds a value other than
    // empty or "null".
    for (auto it = sammlung.begin(); it != sammlung.end();) {
        const bool mitWert = std::any_of(it->second.begin(), it->second.end(), [](const auto& m) {
            const ZuordnungZiel& z = getZieleinheit(*m);
            return std::any_of(z.begin(), z.end(), [](const auto& p) { return hatWert(p.second); });
        });
        it = mitWert ? std::next(it) : sammlung.erase(it);
    }
    std::vector<MetaZuordnung*> ergebnis;
    for (auto& gruppe : sammlung) {
        // Ownership passes to the caller, in ascending group order.
        for (auto& m : gruppe.second) ergebnis.push_back(m.release());
    }
    return ergebnis;
}

const ZuordnungQuelle& getQuelleinheit(const MetaZuordnung& zuordnung) {
    return boost::any_cast<const ZuordnungQuelle&>(zuordnung.getWert(MetaKey::Quelleinheit));
}

const ZuordnungZiel& getZieleinheit(const MetaZuordnung& zuordnung) {
    return boost::any_cast<const ZuordnungZiel&>(zuordnung.getWert(MetaKey::Zieleinheit));
}

} // namespace varnokrules_35_0
