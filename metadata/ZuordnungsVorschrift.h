#pragma once

#include <map>
#include <string>
#include <vector>

#include "metadata/KonvertierungsInformation.h"
#include "metadata/MetaZuordnung.h"
#include "metadata/TransferWerte.h"
#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

class IIdentifier;
class IMetaDatenartVZApp;
class IUebernahmeDefinition;

// What a rule's generated condition reports: the running number that fills open target indices
// and, per condition key, the repetition numbers at which the rule applies.
struct BedingungsErgebnis {
    int laufendeNummer = 0;
    std::map<int, std::vector<int>> wiederholungen;
};

// Appends `wert` under `key`; key -1 means "does not apply" and adds nothing.
void addRepetition(std::map<int, std::vector<int>>& wiederholungen, int wert, int key);

// A comparison of a source text with a constant (0 >, 1 >=, 2 <, 3 <=, 4 =, 5 !=, other: always).
class IfCondition {
public:
    IfCondition() = default;
    IfCondition(int op, std::string konstante) : operator_(op), konstante_(std::move(konstante)) {}
    virtual ~IfCondition() = default;
    IfCondition(const IfCondition&) = default;
    IfCondition& operator=(const IfCondition&) = default;
    // Whether the text satisfies the condition; texts that are no number fail every comparison.
    bool test(const std::string& wert) const;

private:
    int operator_ = 6;
    std::string konstante_;
};

// One target description of a source group.
struct Zielfeld {
    // The end marker of a generated array: not present, no targets, no conversion.
    Zielfeld() = default;
    // A present target from its identifier list text ("P[1,-1];Q[2]", -1 is filled later).
    Zielfeld(const std::string& ziele, const KonvertierungsInformation& konvertierung, bool negativAufNull,
             bool leerBeiKonvertierungsfehler, const IfCondition& bedingung, bool nurBeiAenderung);

    std::vector<RtInternalIdentifier> ziele;
    KonvertierungsInformation konvertierung{Konvertierungsart::NONE};
    bool vorhanden = false;
    bool negativAufNull = false;
    bool leerBeiKonvertierungsfehler = false;
    IfCondition bedingung;
    bool nurBeiAenderung = false;
};

// The target specifications of one source group under one condition key.
struct ZielfeldListe {
    ZielfeldListe() = default;
    // Takes the entries of a generated array up to (without) the first one not present.
    ZielfeldListe(const Zielfeld* felder, bool benutzerEntscheidet);

    std::vector<Zielfeld> felder;
    bool benutzerEntscheidet = false;
};

// One mapping rule of a transfer definition. Owns its identifiers.
class ZuordnungsVorschrift {
public:
    // quellListen: null-ended identifier list texts, one per source group; listen: `anzahl`
    // pointers, each to `n` lists (one per source group) for that condition key; arten and
    // positionen: one entry per source group.
    ZuordnungsVorschrift(int nummer, const char* const* quellListen, const ZielfeldListe* const* listen,
                         const std::string& benoetigt1, const std::string& benoetigt2, int anzahl, int n,
                         const IMetaDatenartVZApp* zielMetadaten, bool werteKopieren, const int* arten,
                         const int* positionen);
    ~ZuordnungsVorschrift();
    ZuordnungsVorschrift(const ZuordnungsVorschrift&) = delete;
    ZuordnungsVorschrift& operator=(const ZuordnungsVorschrift&) = delete;

    // Whether some source identifier's path is one of `pfade`.
    bool referenziertQuellpfad(const std::set<std::string>& pfade) const;

    int nummer;
    std::vector<std::vector<IIdentifier*>> quellGruppen;
    std::vector<std::vector<ZielfeldListe>> zielfeldListen;
    const IMetaDatenartVZApp* quellMetadaten = nullptr;
    const IMetaDatenartVZApp* zielMetadaten;
    std::vector<IIdentifier*> benoetigteZielfelder1;
    std::vector<IIdentifier*> benoetigteZielfelder2;
    bool werteKopieren;
    std::vector<int> wiederholungsarten;
    std::vector<int> indexPositionen;
};

// A rule applied under one condition key.
struct ZuordnungsInstanz {
    const IMetaDatenartVZApp* quellMetadaten = nullptr;
    const IMetaDatenartVZApp* zielMetadaten = nullptr;
    std::vector<std::vector<RtInternalIdentifier>> gruppen;
    std::vector<ZielfeldListe> listen;
    bool werteKopieren = false;
    std::vector<int> wiederholungsarten;
    std::vector<int> indexPositionen;
    std::vector<int> nummern;
    int laufendeNummer = 0;
};

// The instances of a rule for the values: one per condition key that applies, in key order.
std::vector<ZuordnungsInstanz> buildInstances(const ZuordnungsVorschrift& vorschrift, const TransferValueMap& quelle,
                                              const TransferValueMap& ziel, const IUebernahmeDefinition& definition);
// The mappings of the instances (owned by the caller), by ascending group id. On an error every
// mapping built so far is deleted and the error passes on.
std::vector<MetaZuordnung*> buildMappings(std::vector<ZuordnungsInstanz>& instanzen, const TransferValueMap& quelle,
                                          const TransferValueMap& ziel);

// The mapping's "Quelleinheit".
const ZuordnungQuelle& getQuelleinheit(const MetaZuordnung& zuordnung);
// The mapping's "Zieleinheit".
const ZuordnungZiel& getZieleinheit(const MetaZuordnung& zuordnung);

} // namespace varnokrules_35_0
