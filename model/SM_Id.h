#pragma once
#include <cstdint>

// Id of a registered model object: unique within its kind, 0 meaning not
// registered.
using SM_Id = std::uint32_t;
