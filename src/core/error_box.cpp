#include "core/error_box.h"

#include "platform/desktop/message_box.h"

namespace vantrell {

void ReportError(const Failure &failure, const std::stop_token &stop)
{
    ShowMessage("Error occurred. \rReason" + failure.Description(), MessageStyle::Exclamation,
                "Problem occurred !", stop);
}

bool ReportOnFailure(const std::function<void()> &step, const std::stop_token &stop)
{
    try {
        step();
        return true;
    } catch (const Failure &failure) {
        ReportError(failure, stop);
        return false;
    }
}

} // namespace vantrell
