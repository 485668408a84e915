#pragma once

// Indexes in the device list (catalogue entries) of the devices the tests use.
inline constexpr int kAttiny12l = 0;
inline constexpr int kAttiny26l = 2;
inline constexpr int kAt90s2323 = 3;
inline constexpr int kAt90s2313 = 7;
inline constexpr int kAt90s8515 = 11;
