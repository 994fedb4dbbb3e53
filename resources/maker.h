#pragma once
// Who makes Darevoz and where to write: the one place these are spelled, read by the
// resource script (version record) and by the program (about box).

#define DAREVOZ_MAKER "Darevoz Project"
#define DAREVOZ_CONTACT "darevoz@example.org"
#define DAREVOZ_COPYRIGHT "Copyright (C) " DAREVOZ_MAKER ". Contact: " DAREVOZ_CONTACT

#ifndef RC_INVOKED
// The same texts as UTF-16, the program's own string type (u"" joined with plain pieces).
#define DAREVOZ_MAKER_U u"" DAREVOZ_MAKER
#define DAREVOZ_CONTACT_U u"" DAREVOZ_CONTACT
#define DAREVOZ_COPYRIGHT_U u"" DAREVOZ_COPYRIGHT
#endif
