# A title card movie: the card's text on a plain background, with the spoken line as its sound.
# Called with FFMPEG, ESPEAK, FONT, CARD, SPEECH, COLOR and OUT.
get_filename_component(name ${OUT} NAME_WE)
set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-card)
file(MAKE_DIRECTORY ${work})
file(WRITE ${work}/card.txt "${CARD}")
execute_process(COMMAND ${ESPEAK} -v ro -s 140 -w ${work}/speech.wav "${SPEECH}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${FFMPEG} -hide_banner -loglevel error -y
  -f lavfi -i color=c=${COLOR}:s=640x360:r=25
  -i ${work}/speech.wav
  -vf "drawtext=fontfile=${FONT}:textfile=${work}/card.txt:fontcolor=white:fontsize=44:x=(w-text_w)/2:y=(h-text_h)/2"
  -af apad=pad_dur=1 -shortest
  -c:v libx264 -preset veryfast -pix_fmt yuv420p -movflags +faststart -c:a aac -ac 2
  ${OUT}
  COMMAND_ERROR_IS_FATAL ANY)
