#pragma once
#include "host/iface/HostApi.h"
#include "host/print2/BaseObject.h"
#include "host/print2/DataField.h"
#include "host/print2/DataSetService.h"
#include "host/print2/FormatState.h"
#include "host/print2/SimplyTypedMap.h"

#include <boost/shared_ptr.hpp>

#include <list>
#include <string>

// Base classes of the print classes that a plug-in supplies and the engine
// creates by name (see ObjectFactory).
namespace quor::print2 {

// A configured component: its name and the parameters the template gives it.
class QUOR_HOST_API XMLConfigComponent : public BaseObject {
public:
    XMLConfigComponent();
    ~XMLConfigComponent() override;
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    // The parameter map, shared with the engine; never null.
    virtual const boost::shared_ptr<SimplyTypedMap>& getParameterMap() const { return parameter_; }
    virtual void setParameterMap(const boost::shared_ptr<SimplyTypedMap>& parameter);

private:
    std::string name_;
    boost::shared_ptr<SimplyTypedMap> parameter_;
};

// A form template the engine is printing (one "vordruck" of the template).
class QUOR_HOST_API FormatTemplateInstanceAbstract {
public:
    virtual ~FormatTemplateInstanceAbstract();
    // The form's name, e.g. "ESt1A" or "Kind".
    virtual const std::string& getTemplate() const = 0;
};

// Called at every event of the engine's walk over the template and the data.
// Every event does nothing by default. The second argument is reserved.
class QUOR_HOST_API IteratorAttendant : public XMLConfigComponent {
public:
    ~IteratorAttendant() override;
    // Once per print-out, before and after everything else.
    virtual void beginIteration(FormatState* state, void* reserviert);
    virtual void endIteration(FormatState* state, void* reserviert);
    // Around every "block" of the template (and every form's field list).
    virtual void beginBlock(FormatState* state, void* reserviert);
    virtual void endBlock(FormatState* state, void* reserviert);
    // Around every printed field; the field is the data-set service's current one.
    virtual void beginField(FormatState* state, void* reserviert, const IntrusivePtr<DataField>& feld);
    virtual void endField(FormatState* state, void* reserviert, const IntrusivePtr<DataField>& feld);
    // Kept free for later events; the engine calls neither pair.
    virtual void beginReserviert1(FormatState* state, void* reserviert);
    virtual void endReserviert1(FormatState* state, void* reserviert);
    virtual void beginReserviert2(FormatState* state, void* reserviert);
    virtual void endReserviert2(FormatState* state, void* reserviert);
    // Around every form instance printed (form number = the instance, from 1).
    virtual void beginPrintout(FormatState* state, FormatTemplateInstanceAbstract* vordruck, int vordrucknr);
    virtual void endPrintout(FormatState* state, FormatTemplateInstanceAbstract* vordruck, int vordrucknr);
    // Around the fields of one sub-area.
    virtual void beginUntersachbereich(FormatState* state, void* reserviert, int usb);
    virtual void endUntersachbereich(FormatState* state, void* reserviert, int usb);
    // Around the fields of one row group.
    virtual void beginMzi(FormatState* state, void* reserviert, int mzi);
    virtual void endMzi(FormatState* state, void* reserviert, int mzi);
    // Kept free for later events; the engine calls none of these pairs.
    virtual void beginReserviert3(FormatState* state, void* reserviert);
    virtual void endReserviert3(FormatState* state, void* reserviert);
    virtual void beginReserviert4(FormatState* state, void* reserviert);
    virtual void endReserviert4(FormatState* state, void* reserviert);
    virtual void beginReserviert5(FormatState* state, void* reserviert);
    virtual void endReserviert5(FormatState* state, void* reserviert);
};

// A condition of the template ("bedingung auswerten=..."): decides at the
// point of the print where it stands whether its content is printed.
class QUOR_HOST_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    ~FormatConditionalAssignmentPredicate() override;
    virtual bool evaluate(FormatState* state, void* reserviert) = 0;
    // A parameter the template gave the condition; false when it gave none.
    virtual bool getParameter(const std::string& name, std::string& wert) const;
    // Replaces the parameters.
    virtual void setParameters(const SimplyTypedMap& parameter);

private:
    SimplyTypedMap parameter_;
};

// A fixation of the template ("fixierungsklasse"): run once per payload block
// before the template is printed; sets print variables for the template.
class QUOR_HOST_API FormatFixationExternalClass : public BaseObject {
public:
    ~FormatFixationExternalClass() override;
    // `parameter` holds the template's "variable" entries; `variablen`
    // receives the print variables the engine exports to the template.
    virtual void evaluate(FormatState* state, std::list<std::string> texte, SimplyTypedMap& parameter,
                          SimplyTypedMap& variablen) = 0;
    // Called after the print-out.
    virtual void finalize(FormatState* state) = 0;
    // Sets `variable` to prefix + the value of the field (path or id, first
    // value) and answers true. When the block lacks the field: false; a
    // mandatory (not optional) field is then logged and its variable set to
    // the empty text, so that the template still finds it.
    virtual bool exportDataField(FormatState* state, const std::string& feld, SimplyTypedMap& variablen,
                                 const std::string& variable, bool optional, const std::string& praefix);
    // The print state's data-set service; false when it has none.
    bool getDataSetService(FormatState* state, IntrusivePtr<DataSetServiceQuorDataImpl>& service) const;
    // The store of the scope; false when the state has none.
    bool getVariables(FormatState* state, int scope, IntrusivePtr<FormatStateVariables>& variablen) const;
};

} // namespace quor::print2
