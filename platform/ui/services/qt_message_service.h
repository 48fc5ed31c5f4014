#pragma once
#include "platform/ui/services/message_service.h"

namespace platform {

// Message boxes through QMessageBox.
class QtMessageService : public MessageService {
public:
    int Show(const MessageRequest& request) override;
    void Beep() override;
};

} // namespace platform
