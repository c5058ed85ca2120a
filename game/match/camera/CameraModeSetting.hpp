#pragma once
// The saved camera mode ("CameraMode", 0 to 5, default 0): which of the
// match's cameras the player picked. A damaged value (out of range) reads
// as 0 and is written back as 0, with one warning, so the camera arrays are
// never indexed past their end and the warning does not come back.

namespace Vond::Dunewave::CameraModeSetting {

inline constexpr int kModeCount = 6;

int Read();
// The stored value as it is, damaged or not.
int ReadRaw();
void Write(int mode);
// The mode after `mode`: 0, 1, ..., 5, 0; anything out of range also goes to 0.
int Next(int mode);

} // namespace Vond::Dunewave::CameraModeSetting
