/*
 * Fills the label-to-text map once, in the constructor, with English messages for storage, video
 * downloads and application updates. The inherited lookUp later finds a text by exact match, so a
 * label here has to equal the caller's string character for character. Texts come back
 * unformatted, which leaves placeholders, trailing spaces and line breaks for the caller to deal
 * with.
 */
#include "src/shell/EnglishLanguageProvider.h"

namespace shell {

EnglishLanguageProvider::EnglishLanguageProvider() {
  // emplace keeps the first entry for a label, so a second line with the same label would be
  // ignored without any error.
  texts.emplace("NO_SPACE", "Not enough free storage space, they will not work. Please restart the app to try again.");
  texts.emplace(
      "VIDEO_ERROR",
      "An error occurred while downloading the videos, they will not work. Please restart the app to try again.");
  // Adjacent literals are joined with nothing between them, so the space before each closing quote
  // is what separates the words.
  texts.emplace("VIDEO_COULD_NOT_VERIFY",
                "Could not connect to the internet to download the videos, they will be unavailable. Please restart "
                "the app to try again.");
  texts.emplace("VIDEO_CEHCK_NOT_RUN", "Please restart the app to start downloading the videos.");
  texts.emplace("MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS", "from memory");
  texts.emplace("MOBILE_VIDEO_PLAYBACK_MODE_FILE", "from file");
  texts.emplace("VIDEO_DOWNLOAD_CHECK", "Verifying files...");
  texts.emplace("VIDEO_DOWNLOADING", "Downloading files...");
  texts.emplace("UPDATE_ERROR_TITLE", "Error");
  texts.emplace("UPDATE_ERROR_SERVERS_VERSION", "Error while checking for updates. Please try again.");
  texts.emplace("UPDATE_SPACE_DETECTION_ERROR",
                "An error occurred while checking available disk space. Please try again.");
  // The {0} is still in the text that getText returns; a reworded message has to keep it for the
  // drive to be filled in.
  texts.emplace(
      "UPDATE_NO_DISK_SPACE_ERROR",
      "There is not enough space on drive \"{0}\" to download the update. Please free up space and try again.");
  texts.emplace("UPDATE_DOWNLOAD_FOLDER_ERROR", "Error accessing the downloads folder. Please try again.");
  texts.emplace("UPDATE_QUESTION_TITLE", "Update");
  texts.emplace("UPDATE_COMPLETE_TITLE", "ATTENTION!");
  texts.emplace("UPDATE_QUESTION_NEW_VERSION_EXISTS", "An update is available for this application.");
  texts.emplace("UPDATE_QUESTION_DOWNLOAD_NOW", "Would you like to download it now?");
  texts.emplace("UPDATE_QUESTION_IGNORE_FOR_7_DAYS", "Ignore this update for 7 days");
  texts.emplace("UPDATE_AUTO_FAILED_TITLE", "Automatic Update Error");
  texts.emplace("UPDATE_AUTO_FAILED_MESSAGE",
                "Automatic update failed. Would you like to open the product page to download it manually? (After "
                "downloading, you will need to close this application and run the downloaded file!)");
  texts.emplace("UPDATE_DOWNLOAD_ERROR", "An unknown error occurred while downloading the update. Please try again.");
  texts.emplace("UPDATE_DOWNLOADING", "Downloading update...");
  // The trailing space is part of the text and survives the lookup, so a value appended directly
  // stays separated from the colon.
  texts.emplace("UPDATE_ETA", "Time remaining: ");
  texts.emplace("UPDATE_ETA_CALCULATING", "calculating...");
  texts.emplace("UPDATE_ERROR", "Received error: ");
  texts.emplace("UPDATE_USER_CANCELLING", "The download was canceled by the user.");
  texts.emplace(
      "UPDATE_DOWNLOAD_COMPLETE",
      "The VYR application will close and shortly the update installation will start. If the update does not start, "
      "please launch it manually! It can be found in the Downloads folder. \nPLEASE DO NOT RESTART THE APPLICATION "
      "BEFORE INSTALLING THE UPDATE! THIS MAY CAUSE THE UPDATE TO FAIL OR THE APPLICATION TO MALFUNCTION.");
}

}  // namespace shell
