#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <boost/optional.hpp>

#include "metadata/FeldAuskunft.h"
#include "metadata/IMetaDataValidierung.h"

namespace varnokrules_35_0 {

class LegalCharTester;
class MetaDatenartVZApp;

// The typed view of a data kind built from generated tables. Created and owned by the data kind;
// immutable after setZeichensatz, so all runs of the process may read it at once.
class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    ~MetaDataValidierungIntern() override;
    // Views the data kind; the pointed-to members belong to the data kind and outlive this view.
    MetaDataValidierungIntern(const MetaDatenartVZApp* datenart, char dezimaltrenner,
                              const std::vector<std::string>* usbIndexFeldnamen, int vz,
                              const boost::gregorian::date* ergaenzungsDatum, bool quelldatenart);

    void setZeichensatz(const Zeichensatz& zeichen) override;
    const Zeichensatz& getZeichensatz() const override;
    const std::vector<std::string>& getUsbIndexFeldnamen() const override;
    const boost::gregorian::date& getVZFuerDatumsErgaenzung() const override;
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override;
    bool isEncodingUTF8() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override;
    int getErgaenzungsjahr() const override;
    const std::string& getPfadName(const std::string& name) const override;
    const std::string& getUniqueName(const std::string& name) const override;
    bool hasMetaFeld(const std::string& name) const override;
    bool hasMetaContainer(const std::string& pfad) const override;
    std::vector<long> getMaxIndices(const IMetaEntity* entity) const override;
    std::vector<long> getMaxIndicesFeld(const std::string& uniqueName) const override;
    std::vector<long> getMaxIndicesContainer(const std::string& pfad) const override;
    unsigned int getInterneFeldnummer(const std::string& uniqueName) const override;
    bool isQuelldatenart() const override;
    bool hasMetaFeldEindeutig(const std::string& uniqueName) const override;
    bool isFeldnamenEindeutig() const override;
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const override;
    bool isIndexFeld(const std::string& uniqueName) const override;
    bool hasIndexFields() const override;
    const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(const std::string& regel) const override;
    bool isExplicitlyMandatory(const std::string& name) const override;
    std::set<std::string> getElementNamen(const std::string& pfad) const override;
    std::set<std::string> getContainerPfade(const std::string& pfad) const override;
    std::set<std::string> getFeldNamen(const std::string& pfad) const override;
    int getMaxUsb(const std::string& name) const override;
    IFormatDefinition* getFormatDefinition(const std::string& feldId) const override;
    int getMaxZeile(const std::string& feldId) const override;
    const SortInfo& getSortInfo() const override;
    // An id of seven digits, not described, whose first three digits are one of the blocks.
    bool isUnbeschriebenesFeld(const std::string& feldId) const override;

    // Fills `auskunft` for the field with this path or id as the single questions would answer
    // it, with two lookups of its texts; false (and `auskunft` unusable) when there is no such
    // field or its unique name yields none.
    bool beschreibeFeld(const std::string& name, FeldAuskunft& auskunft) const;
    // The same description, built at the first question for the field and kept for every later
    // run of the process; null where beschreibeFeld answers false.
    const FeldAuskunft* beschreibeFeld(const std::string& name) const;

    // The test of the legal characters of setZeichensatz, built at the first question after it.
    const LegalCharTester& zeichenTester() const;

    // Declares the table incomplete: from now on an undescribed id of seven digits whose first
    // three digits are one of `bloecke` (the blocks of the data kind's forms) counts as an
    // undescribed field of this data kind. Called by the data kind before any run reads this view.
    void setUnbeschriebeneFeldbloecke(std::set<std::string> bloecke);

private:
    // isIndexFeld from the field's group, without the table.
    bool istIndexfeldDerGruppe(const std::string& uniqueName, const IMetaFeld* feld) const;

    const IMetaEntity& containerOderFehler(const std::string& pfad) const;
    const IMetaEntity& feldOderFehler(const std::string& uniqueName) const;

    const MetaDatenartVZApp* datenart_;
    // Three-digit blocks of undescribed field ids; empty while the table counts as complete.
    std::set<std::string> feldBloecke_;
    char dezimaltrenner_;
    Zeichensatz zeichensatz_;
    mutable std::mutex zeichenTesterMutex_;
    mutable std::atomic<const LegalCharTester*> zeichenTester_{nullptr};
    const std::vector<std::string>* usbIndexFeldnamen_;
    int vz_;
    const boost::gregorian::date* ergaenzungsDatum_;
    bool quelldatenart_;
    std::set<const RtInternalIdentifier*> keineIdentifier_;
    // Header values asked for every value; read from the data kind once when it has them.
    boost::optional<bool> utf8_;
    boost::optional<bool> feldnamenEindeutig_;
    boost::optional<bool> vzBasiert_;
    // The kept descriptions by the place MetaDatenartVZApp::feldPlatz answers (null: not built
    // yet); made at the first question, filled by any run, each place written once.
    mutable std::once_flag auskunftTabelle_;
    mutable std::atomic<bool> auskunftTabelleFertig_{false};
    mutable std::unique_ptr<std::atomic<const FeldAuskunft*>[]> auskuenfte_;
    mutable std::size_t auskunftPlaetze_ = 0;
    // The kept descriptions again by the text of the name that asked for them, so that a later
    // question with the same text needs neither the tables' lookup nor its place: an open table
    // (linear probing, never more than half full, entries only added, each slot written once).
    struct NamensEintrag {
        std::string name;
        std::uint64_t hash;
        const FeldAuskunft* auskunft;
    };
    static std::uint64_t namensHash(const std::string& name);
    void merkeNamen(const std::string& name, std::uint64_t hash, const FeldAuskunft* auskunft) const;
    mutable std::unique_ptr<std::atomic<const NamensEintrag*>[]> namen_;
    mutable std::size_t namensMaske_ = 0;
    mutable std::atomic<std::size_t> namensAnzahl_{0};
    // The same by the address of the name where the name is the metadata's own text (the field's
    // path or unique name, which live as long as this view): the data often hand those over.
    // Open table of the same size; a slot's name is claimed once, its description set after.
    struct AdressPlatz {
        std::atomic<const std::string*> name{nullptr};
        std::atomic<const FeldAuskunft*> auskunft{nullptr};
    };
    static std::size_t adressHash(const std::string* name);
    void merkeAdresse(const std::string& name, const FeldAuskunft* auskunft) const;
    mutable std::unique_ptr<AdressPlatz[]> adressen_;
    mutable std::atomic<std::size_t> adressAnzahl_{0};
};

} // namespace varnokrules_35_0
