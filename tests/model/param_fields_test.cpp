/*
 * Checks the table that reaches orbit parameters by name. FindParamField gives the field's entry
 * or null, ReadField parses text into that field, and FieldText shows what it then holds.
 */
#include "model/orbit/param_fields.h"

#include <gtest/gtest.h>

#include "model/errors.h"
#include "separator_fixture.h"

namespace mars {
namespace {

using ParamFieldsTest = testing::SeparatorTest;

TEST_F(ParamFieldsTest, FieldsAreFoundByNameWithTheirKind) {
  // Fatal on null, since the next line dereferences the same lookup.
  ASSERT_NE(FindParamField("tetax_min"), nullptr);
  EXPECT_EQ(FindParamField("tetax_min")->kind, TFieldKind::kReal);
  EXPECT_EQ(FindParamField("delay")->kind, TFieldKind::kInteger);
  EXPECT_EQ(FindParamField("w2")->kind, TFieldKind::kDerived);
  EXPECT_EQ(FindParamField("pi_val"), nullptr) << "derived once, never shown";
  EXPECT_EQ(FindParamField("R1"), nullptr) << "names are exact";
}

// Reading goes through the edits' number rules; a failure keeps the field.
TEST_F(ParamFieldsTest, ReadingAFieldKeepsItOnFailure) {
  // One parameter set serves every case, so order matters: the rejected r1 texts must leave the
  // 150000 stored by the first case, and "4.0" must leave the 255 read from $FF.
  TOrbitParams p;
  ResetToDefaults(p);
  const struct {
    const char* field;
    const char* text;
    const char* error;  // null: accepted
    const char* shown;  // the field's text afterwards
  } cases[] = {
      {"r1", " 150000 ", nullptr, "150000"},
      {"r1", "1e400", "Floating point overflow", "150000"},
      {"r1", "12a", "'12a' is not a valid floating point value", "150000"},
      {"n_div", "$FF", nullptr, "255"},
      {"n_div", "4.0", "''4.0'' is not a valid integer value", "255"},
      {"tetax_0", "-.5", nullptr, "-0.5"},
  };
  for (const auto& c : cases) {
    const TParamField& field = *FindParamField(c.field);
    try {
      ReadField(p, field, c.text);
      // Reached only when nothing was thrown, so a case that names an error fails here.
      EXPECT_EQ(c.error, nullptr) << c.text << ": accepted";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), c.error) << c.text;
    }
    // Runs after success and failure alike; the text is rebuilt from the stored value, so "-.5"
    // comes back as "-0.5".
    EXPECT_EQ(FieldText(p, field), c.shown) << c.text;
  }
}

}  // namespace
}  // namespace mars
