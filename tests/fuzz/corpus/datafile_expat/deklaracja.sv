<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<!-- a --><BazaKsiazki ID="5"><Obiekty Liczba="1"><Obiekt ID="1" Tytul="x"/></Obiekty></BazaKsiazki>