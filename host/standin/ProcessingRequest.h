#pragma once
#include "host/iface/IProcessingRequest.h"
#include "host/standin/ControlData.h"

#include <cstddef>
#include <memory>
#include <string>

namespace quor::plugin2::standin {

// A processing request as a plain object over an input text.
class QUOR_HOST_API ProcessingRequest : public iface::IProcessingRequest {
public:
    explicit ProcessingRequest(std::string input = std::string());
    ProcessingRequest(const ProcessingRequest&) = delete;
    ProcessingRequest& operator=(const ProcessingRequest&) = delete;
    ~ProcessingRequest() override;

    iface::IControlData* getControlData() override { return &controlData_; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    // Takes the list over and destroys the previous one.
    void setNutzdaten(iface::INutzdaten* nutzdaten) override;
    const std::string& getInput() const override { return input_; }
    // Keeps the span only when it lies inside the input text; any other span
    // is dropped, so a later read of it cannot leave the input.
    void setDatenteil(const char* begin, unsigned int length) override;
    void setOutput(const std::string& output) override { output_ = output; }

    // The control data, to set the application's wishes and read the plug-in's marks.
    ControlData& controlData() { return controlData_; }
    // The last output handed over (empty before).
    const std::string& getOutput() const { return output_; }
    // Whether a valid payload span was handed over.
    bool hasDatenteil() const { return datenteilGesetzt_; }
    // The payload span as text (empty without one).
    std::string getDatenteil() const;

private:
    std::string input_;
    ControlData controlData_;
    std::unique_ptr<iface::INutzdaten> nutzdaten_;
    std::string output_;
    bool datenteilGesetzt_ = false;
    std::size_t datenteilAnfang_ = 0;
    std::size_t datenteilLaenge_ = 0;
};

} // namespace quor::plugin2::standin
