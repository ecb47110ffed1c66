// The host initialises Xerces-C before it uses the plug-in; the tests do the
// same once for the whole executable.
#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

namespace {

class XercesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
    void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};

const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new XercesEnvironment);

}  // namespace
