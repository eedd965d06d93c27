// Fills the editor registry and the report's section table: each area's editors, batch
// entries and report sections, the project's series editor and the report command.
#pragma once

void RegisterEditors();
