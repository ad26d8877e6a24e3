[playlist]
NumberOfEntries=2
File1=Song.mp3
File2=/no/such/song.mp3
