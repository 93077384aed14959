<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="fixture.greeting">
        <source>Hello</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="fixture.englishOnly">
        <source>Only in English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
