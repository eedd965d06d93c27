// The tailwater channel file (".TW") that an outside culvert program saves: a channel
// slope and a cross section of up to a few hundred points. Only read, never written.
// Stations and elevations in ft, the slope in ft/ft; nothing is converted.
#pragma once

#include <string>

#include "calcs/channel/IrregularChannelData.h"

namespace ChannelCalcs {

// Fills the record from the file: 1 after the file was read, 0 when it does not open
// or announces a point count that is negative or beyond any surveyed section (the
// record is then untouched). Missing or non-numeric lines take the value read last.
int ReadTailwaterFile(const std::string& path, ETailwaterChannel& tailwater);

}  // namespace ChannelCalcs
