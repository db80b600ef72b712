/*
 * Checks the sentences told to the user when a recording ends or a save fails. Recording endings
 * are looked up for both media and matched by a telling phrase, so the rest of the wording may
 * change, while the save messages are compared whole.
 */
#include "platform/core/KeepingWords.h"

#include <gtest/gtest.h>

// A recording that ends by itself says why, in the limits' own figures; one
// the user stopped or a resize ended says nothing; a failure blames what
// made the recording.
TEST(KeepingWordsTest, ARecordingSaysWhyItEndedUnlessTheUserEndedIt) {
    struct TCase {
        TRecordingEnd Why;
        const char* Says; // "" for nothing
    };
    const TCase cases[] = {
        {TRecordingEnd::reStopped, ""},
        {TRecordingEnd::reResized, ""},
        {TRecordingEnd::reTimeLimit, "after 10 minutes"},
        {TRecordingEnd::reSizeLimit, "at 256 MB"},
        {TRecordingEnd::reColours, "more than 256 colours"},
    };
    for (const TRecordingMedium medium : {TRecordingMedium::mdFile, TRecordingMedium::mdBrowser}) {
        for (const TCase& c : cases) {
            const std::string words = RecordingEndWords(c.Why, medium);
            // The empty case needs its own check: find("") succeeds at position 0 in any string,
            // so the search below would pass whatever was said.
            if (*c.Says == '\0') {
                EXPECT_EQ(words, "") << static_cast<int>(c.Why);
            } else {
                EXPECT_NE(words.find(c.Says), std::string::npos) << words;
            }
        }
    }
    // A failure is kept out of the table because its words depend on the medium.
    const std::string file = RecordingEndWords(TRecordingEnd::reFailed, TRecordingMedium::mdFile);
    const std::string browser =
        RecordingEndWords(TRecordingEnd::reFailed, TRecordingMedium::mdBrowser);
    EXPECT_NE(file.find("file could not be written"), std::string::npos) << file;
    EXPECT_NE(browser.find("in this browser"), std::string::npos) << browser;
}

TEST(KeepingWordsTest, AFailedSaveNamesWhatWhereAndWhy) {
    // The reason goes in without a full stop; the sentence supplies it.
    EXPECT_EQ(SaveFaultWords(TKept::kpPicture, "/a/b.png", "Permission denied"),
              "The picture could not be saved as \"/a/b.png\": Permission denied.");
    EXPECT_EQ(SaveFaultWords(TKept::kpRecording, "c.gif", NoRecordingReason()),
              "The recording could not be saved as \"c.gif\": there is no recording.");
}
