#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "formats/FormatDefinitionFactory.h"
#include "metadata/FormatFabrik.h"
#include "metadata/GeneratedMetaRecords.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/MetaEntity.h"
#include "metadata/MetaLokalePflichtInfo.h"
#include "metadata/NamensIndex.h"
#include "metadata/SortInfo.h"
#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

class IDefdatenSteuernummer;
class IFormatDefinition;
class IIdentifier;
class QuelldatenartBeschreibung;
class IMetaContainer;
class IMetaFeld;
class IMetaRegel;
class IUebernahmeDefinition;
class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;
class MetaRegel;

// The metadata of one data kind and assessment year, built once from the generated tables.
// Owns every container, field and rule and the validation view of the data kind. After the
// setters that follow construction it is only read and may be shared by all threads.
//
// The tables are read in place: a field is its record until it is first asked (MetaFeld), and
// fields and containers are found through slot tables over their texts, which the generator
// supplies (GenIndexRecord) or, for tables without them, are built here from the records.
class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    static constexpr int kKeineNummer = -2147483647 - 1;

    // Builds the data kind from its tables: header, null-ended list of field-record chunks,
    // null-ended list of rule-record chunks, container table. Formats are made with fabrik.
    // The optional index holds the generator's lookup tables of exactly these records.
    MetaDatenartVZApp(const GenHeaderRecord* kopf, const GenFeldRecord* const* feldChunks,
                      const GenRegelRecord* const* regelChunks, const GenContainerRecord* container,
                      FormatFabrik fabrik = &createFormatDefinition, const GenIndexRecord* index = nullptr);
    // A source data kind: its description, the target data kind's metadata, its transfer
    // definition (both not owned) and its field records; no containers, forms or rules.
    MetaDatenartVZApp(const QuelldatenartBeschreibung& beschreibung, const IMetaDatenartVZApp* zielMetadaten,
                      const IUebernahmeDefinition* uebernahme, const GenFeldRecord* const* feldChunks,
                      FormatFabrik fabrik = &createFormatDefinition);
    ~MetaDatenartVZApp() override;
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    // The keys the data kind supports (33 for a data kind that neither gives nor takes data).
    const std::set<std::string>& getSchluessel() const override;
    // Anwendung_Datenart_VZ-or-AppVersion_VRVersion.
    const std::string& getName() const override;
    // The value of a data-kind key. Keys that need a parameter are refused with a runtime_error;
    // keys outside the 38 raise SchluesselNichtDefiniertException.
    const boost::any& getWert(const std::string& key) const override;
    // Lookups by one text parameter ("MetaFeld", "MetaRegel", "MetaContainer",
    // "MetaFeldEindeutig"): the entity or a null pointer. "PflichtFelder" (std::set<const
    // IIdentifier*>): the mandatory field values as a set of new identifiers that the caller
    // deletes, or an empty value when nothing can be said. "SortedData" (IDaten*, IErgebnis*
    // [, ILogger*]): the sorted data as const IDaten*, a new object the caller deletes unless it
    // is the given one; the given data are never deleted. The transfer keys
    // "ZuordnungBenoetigteZielFelder", "ZuordnungEinfuelldaten" (source data kinds only),
    // "EinfuelldatenAusVorjahr" and "DatenuebernahmeInnerhalbVonVZ" answer their mappings, which
    // the caller deletes. Any other key: a copy of getWert.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;
    // Always false.
    bool isFlag5() const override;

    // Stores a copy of the local mandatory-field rules under "AdditivPflichtfeld".
    void setAdditivPflichtfeld(const std::vector<MetaLokalePflichtInfo>& regeln);
    // Stores the reader under "XMLReader"; the data kind deletes it (and any earlier one).
    void setXMLReader(const IXMLReader* reader);
    // Stores the writer under "XMLWriter"; the data kind deletes it (and any earlier one).
    void setXMLWriter(const IXMLWriter* writer);

    // The field with this internal number, or null.
    const IMetaFeld* findFeldByNummer(int nummer) const;
    // The field by path (text beginning with "/") or field id, or null.
    const IMetaFeld* findFeld(const std::string& name) const override;
    // The field by unique name (field id), or null.
    const IMetaFeld* findFeldEindeutig(const std::string& uniqueName) const;
    // The container with this path, or null.
    const IMetaContainer* findContainer(const std::string& pfad) const;
    // The rule by path, else by name, or null.
    const IMetaRegel* findRegel(const std::string& name) const;
    // The format of the field with this id, or null.
    IFormatDefinition* findFormat(const std::string& feldId) const;
    // The value mapping stored under pfad + ";" + text; empty when there is none.
    std::map<std::string, std::string> getWertZuordnung(const std::string& pfad, const std::string& text) const;
    // Refuses a transfer key unless this is a source data kind with a transfer definition.
    void checkQuelldatenart(const std::string& key) const;
    // The typed view that validation runs read; owned by the data kind.
    MetaDataValidierungIntern* getMetaDataValidierung() const;
    // Fields with the global-mandatory flag or a non-empty mandatory list.
    const std::vector<const IMetaFeld*>& getGlobalePflichtfelder() const;
    // Form id -> fields of the form with a non-empty form-mandatory list.
    const std::map<std::string, std::vector<const IMetaFeld*>>& getVordruckPflichtfelder() const;
    // The maximum sub-area number of the form of a field (by id) or container (by path); -2 when
    // the form has none, for any other name and in a source data kind.
    int maxUsb(const std::string& name) const;
    // The maximum row count of the field with this id; 0 for any other text.
    int maxZeile(const std::string& feldId) const;
    // 1 when the field is one of the index fields of its container, 0 when not, -1 when the
    // data kind cannot tell (a field it does not own, or a data kind without containers).
    int istIndexfeld(const IMetaFeld* feld) const;
    // The internal number in the record of a field of this data kind; kKeineNummer for another.
    int interneNummer(const IMetaFeld* feld) const;

    // What a run asks of a field for each of its values, found with one lookup of its unique
    // name: the field findFeldEindeutig answers, maxUsb and findFormat of the name.
    struct FeldDaten {
        const IMetaFeld* eindeutig = nullptr;
        int maxUsb = -2;
        IFormatDefinition* format = nullptr;
    };
    FeldDaten feldDaten(const std::string& uniqueName) const;
    // findFeld(name), and feldDaten of its unique name, whose text `uniqueName` then points to;
    // the data of no field and a null `uniqueName` when there is no such field.
    FeldDaten feldDatenNachName(const std::string& name, const std::string*& uniqueName) const;
    // A place per name that feldDatenNachName answers from one field (path and id of a field
    // have different places), below feldPlaetze(); -1 when the name names no field.
    int feldPlatz(const std::string& name) const;
    std::size_t feldPlaetze() const { return 2 * feldRecords_.size(); }

private:
    // The fields, in one block in record order; each is built on first use.
    class FeldBlock {
    public:
        FeldBlock() = default;
        FeldBlock(const FeldBlock&) = delete;
        FeldBlock& operator=(const FeldBlock&) = delete;
        ~FeldBlock() { leere(); }
        void reserviere(std::size_t anzahl);
        MetaFeld& neu(const IMetaDatenartVZApp* datenart, const GenFeldRecord* record, FormatFabrik fabrik,
                      bool maxIndices);
        void leere();
        std::size_t size() const { return anzahl_; }
        MetaFeld& operator[](std::size_t i) const;
        // The position of a field of the block, -1 for any other.
        int position(const IMetaFeld* feld) const;

    private:
        MetaFeld* felder_ = nullptr;
        std::size_t platz_ = 0;
        std::size_t anzahl_ = 0;
    };

    void sammleFeldRecords(const GenFeldRecord* const* feldChunks);
    void baueContainer(const GenContainerRecord* container, const GenIndexRecord* index);
    void baueFelder(const GenHeaderRecord* kopf, FormatFabrik fabrik, const GenIndexRecord* index);
    void baueRegeln(const GenRegelRecord* const* regelChunks);
    void bauePflichtlisten(const std::vector<std::vector<int>>& kandidaten, const std::vector<bool>& mitFeldern);
    MetaContainer* container(const std::string& pfad) const;
    int formPosition(const std::string& pfad) const;
    const IMetaFeld* feldAn(int position) const;
    int feldNachId(const std::string& id) const;
    int feldNachPfad(const std::string& pfad) const;
    int containerNachPfad(const std::string& pfad) const;
    int usbDerForm(int formPosition) const;
    // feldDaten of the field at position p (>= 0) of that unique name.
    FeldDaten feldDatenAn(int p) const;
    static const char* idText(const GenFeldRecord* record);
    boost::any sortiereDaten(const std::vector<boost::any>& params) const;
    boost::any pflichtFelder(const std::vector<boost::any>& params) const;
    boost::any benoetigteZielFelder(const std::vector<boost::any>& params) const;
    boost::any einfuelldaten(const std::vector<boost::any>& params) const;
    boost::any einfuelldatenAusDaten(const std::vector<boost::any>& params, bool vorjahr) const;
    bool annehmbar(const IIdentifier& id, const std::string& wert, IDefdatenSteuernummer* defdaten) const;
    void vordruckPflichtfelder(const std::string& formId, int instanz, int usb,
                               std::set<RtInternalIdentifier>& ergebnis) const;
    void globalePflichtfelder(std::set<RtInternalIdentifier>& ergebnis) const;

    std::string name_;
    MetaEntity entity_;
    const IUebernahmeDefinition* uebernahme_ = nullptr;
    // Position -> record of every field and container.
    std::vector<const GenFeldRecord*> feldRecords_;
    std::vector<const GenContainerRecord*> containerRecords_;
    std::vector<std::unique_ptr<MetaContainer>> containerBesitz_;
    std::vector<const IMetaContainer*> vordrucke_;
    std::vector<MetaContainer*> vordruckeIntern_;
    std::set<std::string> applikationsBedingungen_;
    bool indexFelder_ = false;
    std::vector<std::string> usbIndexFeldnamen_;
    FeldBlock felder_;
    // Field position -> position of its container, container position -> position of its form:
    // the generator's tables or, without them, the two vectors below. Null in a source data kind.
    const int* feldContainer_ = nullptr;
    const int* containerVordruck_ = nullptr;
    std::vector<int> eigeneFeldContainer_;
    std::vector<int> eigeneContainerVordruck_;
    // Form id -> form position; only for tables without the generator's lookup tables.
    std::map<std::string, int> vordruckeNachId_;
    NamensIndex felderNachPfad_;
    NamensIndex felderNachId_;
    NamensIndex containerNachPfad_;
    // Internal numbers are the positions unless a record says otherwise; then number -> position.
    bool nummernSindPositionen_ = true;
    std::map<int, int> positionNachNummer_;
    // With unique field names and a path given twice, the unique name of a field yields the field
    // that its path finally holds: field position -> that position. Empty when none differs.
    std::vector<int> eindeutigePosition_;
    bool feldnamenEindeutig_ = false;
    std::vector<std::unique_ptr<MetaRegel>> regelnBesitz_;
    std::map<std::string, const IMetaRegel*> regelnNachPfad_;
    std::map<std::string, const IMetaRegel*> regelnNachName_;
    std::map<std::string, std::vector<const IMetaFeld*>> vordruckPflichtfelder_;
    std::vector<const IMetaFeld*> globalePflichtfelder_;
    bool quelldatenart_ = false;
    bool uebernahmeFlag_ = false;
    std::map<std::string, std::map<std::string, std::string>> wertZuordnungen_;
    std::unique_ptr<MetaDataValidierungIntern> validierung_;
    boost::gregorian::date ergaenzungsDatum_;
    std::set<std::string> unterstuetzteSchluessel_;
};

} // namespace varnokrules_35_0
