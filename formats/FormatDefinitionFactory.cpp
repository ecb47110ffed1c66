/*
 * Builds the field format for a kind code by casting the untyped parameter record to the record
 * type of that kind and passing it to the matching constructor. The caller owns the result.
 * Nothing checks that the record really has the type the code names.
 */
#include "formats/FormatDefinitionFactory.h"

#include "formats/FormatDefinitionDatum.h"
#include "formats/FormatDefinitionDatumBereich.h"
#include "formats/FormatDefinitionJa.h"
#include "formats/FormatDefinitionJaNein.h"
#include "formats/FormatDefinitionString.h"
#include "formats/FormatDefinitionVordefiniert.h"
#include "formats/FormatDefinitionZahl.h"
#include "formats/FormatParameter.h"

namespace varnokrules_35_0 {

IFormatDefinition* createFormatDefinition(int formatArt, const void* parameter) {
    if (parameter == nullptr) return nullptr;
    switch (formatArt) {
    case FORMAT_ZAHL: return new FormatDefinitionZahl(*static_cast<const FormatParameterZahl*>(parameter));
    case FORMAT_STRING: return new FormatDefinitionString(*static_cast<const FormatParameterString*>(parameter));
    case FORMAT_DATUM: return new FormatDefinitionDatum(*static_cast<const FormatParameterDatum*>(parameter));
    case FORMAT_DATUM_BEREICH:
        return new FormatDefinitionDatumBereich(*static_cast<const FormatParameterDatumBereich*>(parameter));
    case FORMAT_JA: return new FormatDefinitionJa(*static_cast<const FormatParameterJa*>(parameter));
    case FORMAT_JA_NEIN: return new FormatDefinitionJaNein(*static_cast<const FormatParameterJaNein*>(parameter));
    case FORMAT_VORDEFINIERT:
        return new FormatDefinitionVordefiniert(*static_cast<const FormatParameterVordefiniert*>(parameter));
    // Both list kinds are built as FormatDefinitionString through its separate constructors, so
    // the object returned reports FORMAT_STRING from getFormatArt, not the code it was made from.
    case FORMAT_ENUMERATION:
        return new FormatDefinitionString(*static_cast<const FormatParameterEnumeration*>(parameter));
    case FORMAT_NICHT_ABGESCHLOSSENE_ENUMERATION:
        return new FormatDefinitionString(
            *static_cast<const FormatParameterNichtAbgeschlosseneEnumeration*>(parameter));
    // An unknown code yields null, the same as a null record.
    default: return nullptr;
    }
}

} // namespace varnokrules_35_0
