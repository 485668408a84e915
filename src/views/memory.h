#pragma once

namespace views {

// The two memories of a chip, each with its image, its dump window and its buffer-edit choice.
enum class Memory { Program, Eeprom };

}  // namespace views
