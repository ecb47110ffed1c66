// The host initialises the XML parser library before it uses the plug-in;
// the frame's tests do the same once through the stand-in host's session.
#include "host/standin/XercesSession.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FrameXercesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { session_ = std::make_unique<quor::plugin2::standin::XercesSession>(); }
    void TearDown() override { session_.reset(); }

private:
    std::unique_ptr<quor::plugin2::standin::XercesSession> session_;
};

const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new FrameXercesEnvironment);

} // namespace
