#pragma once
// The fixed name, label and aspect tables of the listings and pictures.

namespace zen {
struct ChartContext;

// Builds the name, sign, house-label and aspect tables of ChartState; point 13's
// names follow option 15. Reading the options file builds them, so every
// listing finds them however the program or a test started.
void BuildNameTables(ChartContext& c);
// The tables and the starting WorkRetro and WorkHouseText (PointCount long).
void BuildSharedTables(ChartContext& c);

} // namespace zen
