// The picture groups of the media set; each draws its pictures and saves them into the log.
#pragma once

#include "png_out.h"

void MakeCursorPictures(PictureLog& log);
void MakeNumeralPictures(PictureLog& log);
void MakeIconPicture(PictureLog& log);
