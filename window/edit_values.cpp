/*
 * Passes numbers between edits and fields through the model's text conversions.
 */
#include "window/edit_values.h"

#include "model/extended.h"
#include "model/number_text.h"

namespace mars {

void ShowReal(tk::TEdit* edit, double value) { edit->SetText(FormatReal(value)); }

void ShowInt(tk::TEdit* edit, std::int32_t value) { edit->SetText(FormatInt(value)); }

// ParseReal finishes before Store gets the field, so bad text cannot alter it.
void ReadReal(double& field, const tk::TEdit* edit) { Store(field, ParseReal(edit->Text())); }

void ReadInt(std::int32_t& field, const tk::TEdit* edit) { field = ParseInt(edit->Text()); }

}  // namespace mars
