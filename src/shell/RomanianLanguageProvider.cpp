/*
 * Fills the text table with the Romanian wording in its constructor, so the texts are in place as
 * soon as the object exists. The entries fall into two groups: the download and playback of the
 * animations, and the update of the application. The keys are plain strings that the compiler
 * cannot check against their users, so a key has to be changed together with each lookup of it,
 * odd spellings included.
 */
#include "src/shell/RomanianLanguageProvider.h"

namespace shell {

RomanianLanguageProvider::RomanianLanguageProvider() {
  texts.emplace("NO_SPACE",
                "Nu ați avut destul spațiu pentru a descărca animațiile, acestea vor fi indisponibile. Vă rugăm să "
                "reporniți aplicația pentru a reîncerca.");
  texts.emplace("VIDEO_ERROR",
                "S-a produs o eroare la descărcarea animațiilor, acestea vor fi indisponibile. Vă rugăm să reporniți "
                "aplicația pentru a reîncerca.");
  texts.emplace("VIDEO_COULD_NOT_VERIFY",
                "Nu aveți conexiune la internet pentru a descărca animațiile, acestea vor fi indisponibile. Vă rugăm "
                "să reporniți aplicația pentru a reîncerca.");
  texts.emplace("VIDEO_CEHCK_NOT_RUN", "Vă rugăm să reporniți aplicația pentru a descărca animațiile.");
  // Lower-case fragments, unlike the full sentences around them; they read as the end of a phrase
  // or as a value beside a label.
  texts.emplace("MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS", "din memorie");
  texts.emplace("MOBILE_VIDEO_PLAYBACK_MODE_FILE", "din fișier");
  texts.emplace("VIDEO_DOWNLOAD_CHECK", "Se verifică fișierele...");
  texts.emplace("VIDEO_DOWNLOADING", "Se descarcă animațiile...");
  texts.emplace("UPDATE_ERROR_TITLE", "Eroare");
  texts.emplace("UPDATE_ERROR_SERVERS_VERSION", "Eroare la interogarea ultimei versiuni.");
  texts.emplace("UPDATE_SPACE_DETECTION_ERROR", "Eroare la interogarea spatiului disponibil pe disc.");
  // The {0} is a placeholder for the disk's name and stays in the stored text; nothing is filled
  // in here. A reworded text must keep it, or the message no longer says which disk is full.
  texts.emplace("UPDATE_NO_DISK_SPACE_ERROR",
                "Nu aveti suficient spatiu pe disc-ul \"{0}\" pentru a descarca actualizarea. Va rugam sa eliberati "
                "spatiu si sa incercati din nou!");
  texts.emplace("UPDATE_DOWNLOAD_FOLDER_ERROR", "Eroare la accesarea folderului de descarcari.");
  texts.emplace("UPDATE_QUESTION_TITLE", "Actualizare");
  texts.emplace("UPDATE_COMPLETE_TITLE", "ATENTIE!");
  texts.emplace("UPDATE_QUESTION_NEW_VERSION_EXISTS", "Este disponibila o actualizare pentru aceasta aplicatie.");
  texts.emplace("UPDATE_QUESTION_DOWNLOAD_NOW", "Doriti sa o descarcati acum?");
  // The seven days are written into both the key and the wording, so neither follows a change of
  // the actual period.
  texts.emplace("UPDATE_QUESTION_IGNORE_FOR_7_DAYS", "Ignora actualizarea pentru 7 zile.");
  texts.emplace("UPDATE_AUTO_FAILED_TITLE", "Eroare la actualizarea automata");
  texts.emplace("UPDATE_AUTO_FAILED_MESSAGE",
                "Actualizarea automata a esuat. Doriti sa deschideti pagina produsului sa descarcati manual? (Dupa "
                "descarcare va fi necesar sa inchideti aceasta aplicatie si sa rulati fisierul descarcat.)");
  texts.emplace("UPDATE_DOWNLOAD_ERROR", "Descarcarea actualizarii a esuat.");
  texts.emplace("UPDATE_DOWNLOADING", "Se descarca actualizarea...");
  // The trailing space separates the label from a value put after it, such as the "se
  // calculeaza..." of the next entry. UPDATE_ERROR below ends the same way.
  texts.emplace("UPDATE_ETA", "Timp ramas: ");
  texts.emplace("UPDATE_ETA_CALCULATING", "se calculeaza...");
  texts.emplace("UPDATE_ERROR", "Eroarea primita: ");
  texts.emplace("UPDATE_USER_CANCELLING", "Descarcarea a fost anulata de utilizator.");
  // The \n starts a new line before the capitalised warning not to restart the application until
  // the update is installed.
  texts.emplace("UPDATE_DOWNLOAD_COMPLETE",
                "Aplicatia VYR se va inchide si in scurt timp va porni instalarea actualizarii. Daca actualizarea nu "
                "porneste, va rugam sa o porniti manual! Aceasta se gaseste in folderul Downloads (directorul "
                "Descarcari). \nVA RUGAM SA NU REPORNITI APLICATIA INAINTE DE A INSTALA ACTUALIZAREA! ACEST LUCRU "
                "POATE DUCE LA ESUAREA ACTUALIZARII SAU LA NEFUNCTIONAREA APLICATIEI.");
}

}  // namespace shell
