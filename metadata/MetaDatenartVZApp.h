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
class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    // Builds the data kind from its tables: header, null-ended list of field-record chunks,
    // null-ended list of rule-record chunks, container table. Formats are made with fabrik.
    MetaDatenartVZApp(const GenHeaderRecord* kopf, const GenFeldRecord* const* feldChunks,
                      const GenRegelRecord* const* regelChunks, const GenContainerRecord* container,
                      FormatFabrik fabrik = &createFormatDefinition);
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
    const IMetaFeld* findFeld(const std::string& name) const;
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

private:
    void baueContainer(const GenContainerRecord* container);
    void baueFelder(const GenHeaderRecord* kopf, const GenFeldRecord* const* feldChunks, FormatFabrik fabrik);
    void baueRegeln(const GenRegelRecord* const* regelChunks);
    MetaContainer* container(const std::string& pfad) const;
    MetaContainer* formZu(const std::string& pfad) const;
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
    // The name lookups below run several times for every value of every run, so they hash
    // instead of walking an ordered tree of long, prefix-sharing paths.
    std::unordered_map<std::string, IFormatDefinition*> formateNachId_;
    std::vector<std::unique_ptr<MetaContainer>> containerBesitz_;
    std::unordered_map<std::string, MetaContainer*> containerNachPfad_;
    std::vector<const IMetaContainer*> vordrucke_;
    std::vector<MetaContainer*> vordruckeIntern_;
    std::map<std::string, MetaContainer*> vordruckeNachId_;
    std::map<std::string, std::vector<const IMetaFeld*>> felderNachVordruck_;
    std::set<std::string> applikationsBedingungen_;
    bool indexFelder_ = false;
    std::vector<std::string> usbIndexFeldnamen_;
    std::map<int, const IMetaFeld*> felderNachNummer_;
    std::vector<std::unique_ptr<MetaFeld>> felderBesitz_;
    std::unordered_map<std::string, const IMetaFeld*> felderNachPfad_;
    std::unordered_map<std::string, const IMetaFeld*> felderNachId_;
    std::vector<std::unique_ptr<MetaRegel>> regelnBesitz_;
    std::map<std::string, const IMetaRegel*> regelnNachPfad_;
    std::map<std::string, const IMetaRegel*> regelnNachName_;
    // Unique name -> field, resolved once after all fields exist (only when names are unique).
    std::unordered_map<std::string, const IMetaFeld*> felderNachUniqueName_;
    std::map<std::string, std::vector<const IMetaFeld*>> vordruckPflichtfelder_;
    std::vector<const IMetaFeld*> globalePflichtfelder_;
    bool quelldatenart_ = false;
    bool uebernahmeFlag_ = false;
    std::map<std::string, std::map<std::string, std::string>> wertZuordnungen_;
    std::unique_ptr<MetaDataValidierungIntern> validierung_;
    boost::gregorian::date ergaenzungsDatum_;
    std::unordered_map<std::string, int> maxUsbNachName_;
    std::unordered_map<std::string, int> maxZeileNachId_;
    std::set<std::string> unterstuetzteSchluessel_;
    SortInfo sortInfo_;
};

} // namespace varnokrules_35_0
