// The area's one registration of its dialogs: editors, batch entries and report
// sections, called from RegisterEditors().
#pragma once

void RegisterProfileEditors();
