#pragma once

namespace views {

// Modal questions and choices: message boxes, file dialogs, opening a document.
class Prompts {
public:
    virtual ~Prompts() = default;
};

}  // namespace views
