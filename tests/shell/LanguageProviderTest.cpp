/*
 * Checks the two label tables behind the shell's texts: which one is current, how a lookup answers
 * a label it does not hold, which labels both must contain, and the exact bytes of chosen texts.
 * The tests read the tables through getText and, where whole tables are compared, through their
 * texts map. The fixture counts warnings in the captured console, so a failed lookup can be tied
 * to its log line. The label list and the texts are spelled out here, so a change of wording or of
 * a label in a table has to be made here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/core/Statics.h"
#include "platform/testing/EngineTest.h"
#include "src/shell/EnglishLanguageProvider.h"
#include "src/shell/LanguageProvider.h"
#include "src/shell/RomanianLanguageProvider.h"

namespace shell {
namespace {

using platform::LogType;

class LanguageProviderTest : public platform::testing::EngineTest {
 protected:
  // Matches a fragment of the message, so a warning that carries more text around the phrase still
  // counts as one.
  size_t labelWarnings() const {
    size_t count = 0;
    for (const auto& m : messages(LogType::WARNING))
      if (m.find("Invalid language label!") != std::string::npos) ++count;
    return count;
  }
};

// Drops the texts and the hash order, so two tables compare by their labels alone and a mismatch
// prints in sorted order.
std::set<std::string> labels(const std::unordered_map<std::string, std::string>& texts) {
  std::set<std::string> out;
  for (const auto& [label, text] : texts) out.insert(label);
  return out;
}

TEST_F(LanguageProviderTest, TheCurrentTableIsTheRomanianOneMadeOnceUntilTheStaticsReset) {
  ILanguageTable& first = LanguageProvider::currentLanguage();
  // A pointer dynamic_cast gives null for another table type, so a wrong current table fails the
  // expectation instead of throwing.
  EXPECT_NE(dynamic_cast<RomanianLanguageProvider*>(&first), nullptr);
  EXPECT_EQ(first.getText("MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS"), "din memorie");
  EXPECT_EQ(LanguageProvider::currentLanguage().getText("MOBILE_VIDEO_PLAYBACK_MODE_FILE"), "din fi\u0219ier");
  // Comparing addresses shows that the later call hands out the same object, not an equal copy.
  EXPECT_EQ(&LanguageProvider::currentLanguage(), &first);
  EXPECT_TRUE(messages(LogType::WARNING).empty());
}

TEST_F(LanguageProviderTest, UnknownOrWronglyCasedLabelsGiveNothingAndOneWarningPerLookup) {
  RomanianLanguageProvider romanian;
  EnglishLanguageProvider english;
  // The casts give both elements one pointer type; without them the list in the range-for could
  // not be deduced.
  for (ILanguageTable* table : {static_cast<ILanguageTable*>(&romanian), static_cast<ILanguageTable*>(&english)}) {
    // The count must start from zero for each table: without this the English pass would end at 10
    // warnings, not 5.
    clearConsole();
    EXPECT_EQ(table->getText("no_space"), "");
    EXPECT_EQ(table->getText("No_Space"), "");
    // Differs from a real label by the trailing blank alone, which shows that lookups do not trim.
    EXPECT_EQ(table->getText("NO_SPACE "), "");
    EXPECT_EQ(table->getText(""), "");
    EXPECT_EQ(table->getText("VIDEO_CHECK_NOT_RUN"), "") << "the label keeps its own spelling";
    // Five misses so far, the empty label included, and so five warnings. The lookup that follows
    // hits and must leave the count at 5.
    EXPECT_EQ(labelWarnings(), 5u);
    EXPECT_NE(table->getText("VIDEO_CEHCK_NOT_RUN"), "");
    EXPECT_EQ(labelWarnings(), 5u);
  }
}

TEST_F(LanguageProviderTest, BothTablesHoldTheSameLabelsEachWithAText) {
  RomanianLanguageProvider romanian;
  EnglishLanguageProvider english;
  // A label added to one table fails here until the other table and this list have it too.
  const std::set<std::string> expected = {"NO_SPACE",
                                          "VIDEO_ERROR",
                                          "VIDEO_COULD_NOT_VERIFY",
                                          "VIDEO_CEHCK_NOT_RUN",
                                          "MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS",
                                          "MOBILE_VIDEO_PLAYBACK_MODE_FILE",
                                          "VIDEO_DOWNLOAD_CHECK",
                                          "VIDEO_DOWNLOADING",
                                          "UPDATE_ERROR_TITLE",
                                          "UPDATE_ERROR_SERVERS_VERSION",
                                          "UPDATE_SPACE_DETECTION_ERROR",
                                          "UPDATE_NO_DISK_SPACE_ERROR",
                                          "UPDATE_DOWNLOAD_FOLDER_ERROR",
                                          "UPDATE_QUESTION_TITLE",
                                          "UPDATE_COMPLETE_TITLE",
                                          "UPDATE_QUESTION_NEW_VERSION_EXISTS",
                                          "UPDATE_QUESTION_DOWNLOAD_NOW",
                                          "UPDATE_QUESTION_IGNORE_FOR_7_DAYS",
                                          "UPDATE_AUTO_FAILED_TITLE",
                                          "UPDATE_AUTO_FAILED_MESSAGE",
                                          "UPDATE_DOWNLOAD_ERROR",
                                          "UPDATE_DOWNLOADING",
                                          "UPDATE_ETA",
                                          "UPDATE_ETA_CALCULATING",
                                          "UPDATE_ERROR",
                                          "UPDATE_USER_CANCELLING",
                                          "UPDATE_DOWNLOAD_COMPLETE"};
  EXPECT_EQ(labels(romanian.texts), expected);
  EXPECT_EQ(labels(english.texts), expected);
  for (const auto& label : expected) {
    EXPECT_NE(romanian.getText(label), "") << label;
    EXPECT_NE(english.getText(label), "") << label;
    // A text copied into the other table without being translated is caught here.
    EXPECT_NE(romanian.getText(label), english.getText(label)) << label;
  }
}

TEST_F(LanguageProviderTest, TextsKeepTheirExactBytes) {
  RomanianLanguageProvider ro;
  EnglishLanguageProvider en;
  // Comma below (U+0219, U+021B), never the cedilla forms.
  EXPECT_EQ(ro.getText("VIDEO_DOWNLOADING"), "Se descarc\xC4\x83 anima\xC8\x9Biile...");
  // A hex escape swallows every hex digit after it. Here the next character is a blank or an i,
  // which ends it; before a letter from a to f the literal would have to be split.
  EXPECT_EQ(ro.getText("VIDEO_DOWNLOAD_CHECK"), "Se verific\xC4\x83 fi\xC8\x99ierele...");
  EXPECT_EQ(ro.getText("VIDEO_CEHCK_NOT_RUN"),
            "V\u0103 rug\u0103m s\u0103 reporni\u021bi aplica\u021bia pentru a desc\u0103rca anima\u021biile.");
  EXPECT_EQ(ro.getText("NO_SPACE"),
            "Nu a\u021bi avut destul spa\u021biu pentru a desc\u0103rca anima\u021biile, acestea vor fi "
            "indisponibile. V\u0103 rug\u0103m s\u0103 reporni\u021bi aplica\u021bia pentru a re\u00eencerca.");
  for (const auto* table : {&ro.texts, &en.texts})
    for (const auto& [label, text] : *table) {
      // 0xC5 starts a two-byte UTF-8 character, so in valid text this search can hit only that
      // whole character, not the middle of another one.
      EXPECT_EQ(text.find("\xC5\x9F"), std::string::npos) << label;  // ş
      EXPECT_EQ(text.find("\xC5\xA3"), std::string::npos) << label;  // ţ
    }
  // The updater's Romanian texts are written without diacritics.
  EXPECT_EQ(ro.getText("UPDATE_SPACE_DETECTION_ERROR"), "Eroare la interogarea spatiului disponibil pe disc.");
  // The blank at the end belongs to the text; trimming it in the table breaks this test.
  EXPECT_EQ(ro.getText("UPDATE_ETA"), "Timp ramas: ");
  EXPECT_EQ(en.getText("UPDATE_ETA"), "Time remaining: ");
  EXPECT_EQ(ro.getText("UPDATE_ERROR"), "Eroarea primita: ");
  EXPECT_EQ(en.getText("UPDATE_ERROR"), "Received error: ");
  // The lookup returns the {0} placeholder unfilled, so putting in the drive is left to the
  // caller.
  EXPECT_EQ(ro.getText("UPDATE_NO_DISK_SPACE_ERROR"),
            "Nu aveti suficient spatiu pe disc-ul \"{0}\" pentru a descarca actualizarea. Va rugam sa eliberati "
            "spatiu si sa incercati din nou!");
  EXPECT_EQ(en.getText("UPDATE_NO_DISK_SPACE_ERROR"),
            "There is not enough space on drive \"{0}\" to download the update. Please free up space and try again.");
  for (const auto* table : {&ro.texts, &en.texts}) {
    const std::string complete = table->at("UPDATE_DOWNLOAD_COMPLETE");
    // Must stop the test on failure: without a break, find gives npos, and the substr below would
    // throw for its start position.
    ASSERT_EQ(std::count(complete.begin(), complete.end(), '\n'), 1);
    EXPECT_EQ(complete.find('\r'), std::string::npos);
    const size_t br = complete.find('\n');
    // Takes the two characters before the break and the break itself. In "done. \n" the break is
    // at 6, so three characters from 4 give ". \n".
    EXPECT_EQ(complete.substr(br - 2, 3), ". \n") << "a blank before the break";
  }
  // The + 1 skips the break, so the whole second line is compared.
  EXPECT_EQ(en.getText("UPDATE_DOWNLOAD_COMPLETE").substr(en.getText("UPDATE_DOWNLOAD_COMPLETE").find('\n') + 1),
            "PLEASE DO NOT RESTART THE APPLICATION BEFORE INSTALLING THE UPDATE! THIS MAY CAUSE THE UPDATE TO FAIL OR "
            "THE APPLICATION TO MALFUNCTION.");
}

}  // namespace
}  // namespace shell
