/*
 * Checks that the income-tax schema resolver reports version 000002 and an empty namespace,
 * returns its two schema files but refuses any other name, and deletes the PluginContext it was
 * handed when it goes out of scope, measured by the live-instance counter.
 */
#include "est/SchemaResolverService.h"
#include "host/standin/PluginContext.h"

#include <gtest/gtest.h>

namespace {

TEST(SchemaResolverServiceTest, IncomeTaxServiceAnswersVersionAndItsTwoSchemasAndOwnsItsContext) {
    const int vorher = quor::plugin2::standin::PluginContext::lebende();
    {
        quor::est::SchemaResolverService service(new quor::plugin2::standin::PluginContext("ESt_2018_TOLM"));
        // Taking the new context must raise the live count by exactly one, which the final check
        // then expects to fall back.
        EXPECT_EQ(quor::plugin2::standin::PluginContext::lebende(), vorher + 1);
        EXPECT_EQ(service.getSchemaVersion(), "000002");
        EXPECT_EQ(service.getSchemaNamespace(), "");
        const unsigned char* daten = nullptr;
        int entpackt = 0;
        int komprimiert = 0;
        EXPECT_TRUE(service.getSchema("varnok11_fds_000002_extern.xsd", daten, entpackt, komprimiert));
        EXPECT_TRUE(service.getSchema("fds_000002_11.xsd", daten, entpackt, komprimiert));
        // Both size outputs hold the answer from the last successful lookup, so this compares
        // packed and unpacked sizes of fds_000002_11.xsd.
        EXPECT_GT(entpackt, komprimiert);
        EXPECT_FALSE(service.getSchema("ndh000011.xsd", daten, entpackt, komprimiert));
    }
    EXPECT_EQ(quor::plugin2::standin::PluginContext::lebende(), vorher);
}

} // namespace
